#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <utility>

namespace bawl::platform {

// An OGG file. Its length is known at once; its samples are decoded when first played, off the main thread.
class AudioClip {
 public:
  AudioClip(std::filesystem::path file, double length) : file_(std::move(file)), length_(length) {}
  virtual ~AudioClip() = default;

  const std::filesystem::path& file() const { return file_; }
  // In seconds.
  double length() const { return length_; }

 private:
  std::filesystem::path file_;
  double length_;
};

// Plays one clip at a time, in real time. Destroying the channel silences it.
class AudioChannel {
 public:
  virtual ~AudioChannel() = default;

  // Replaces whatever was playing. A clip that is still being decoded counts as playing and sounds when it is ready.
  virtual void Play(std::shared_ptr<const AudioClip> clip, bool loop) = 0;
  virtual void Stop() = 0;
  virtual void SetPaused(bool paused) = 0;
  // From 0 to 1; kept from one clip to the next.
  virtual void SetVolume(float volume) = 0;
  // False while paused.
  virtual bool IsPlaying() const = 0;
};

// Plays samples as they are handed to it, in real time: the sound of a video. It starts out paused.
class AudioStream {
 public:
  static constexpr int kSampleRate = 44100;

  virtual ~AudioStream() = default;

  // Left and right in turn.
  virtual void Queue(std::span<const std::int16_t> samples) = 0;
  // What has yet to be played.
  virtual double QueuedSeconds() const = 0;
  virtual void Clear() = 0;
  virtual void SetPaused(bool paused) = 0;
};

// The loudspeaker. Clips, channels and streams must not outlive it.
class Audio {
 public:
  virtual ~Audio() = default;

  // Null when the file is missing or is not OGG Vorbis.
  virtual std::shared_ptr<const AudioClip> Load(const std::filesystem::path& file) = 0;
  virtual std::unique_ptr<AudioChannel> OpenChannel() = 0;
  // Null when nothing would be heard.
  virtual std::unique_ptr<AudioStream> OpenStream() = 0;
};

}  // namespace bawl::platform
