#pragma once

#include <filesystem>
#include <memory>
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

// The loudspeaker. Clips and channels must not outlive it.
class Audio {
 public:
  virtual ~Audio() = default;

  // Null when the file is missing or is not OGG Vorbis.
  virtual std::shared_ptr<const AudioClip> Load(const std::filesystem::path& file) = 0;
  virtual std::unique_ptr<AudioChannel> OpenChannel() = 0;
};

}  // namespace bawl::platform
