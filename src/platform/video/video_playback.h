// One MP4 file being played. It runs on the given clock, drawn towards what the loudspeaker has really played, so the
// pictures stay in step with the sound. It starts out paused at its first picture.
#pragma once

#include <memory>

#include "platform/audio.h"
#include "platform/video/video_decoder.h"

namespace bawl::platform {

class Clock;

class VideoPlayback {
 public:
  // With no `sound` the video is silent.
  VideoPlayback(std::filesystem::path file, const Clock& clock, std::unique_ptr<AudioStream> sound);

  // To be called every frame. Answers the picture to show, when it is a new one.
  std::optional<VideoPicture> Update();

  // As of the last Update. The format is empty until the video is prepared.
  const std::optional<VideoFormat>& format() const { return status_.format; }
  const std::string& error() const { return status_.error; }
  double time() const { return time_; }
  std::int64_t frame() const;
  bool HasEnded() const { return format() && time_ >= format()->seconds; }

  void SetPaused(bool paused);
  // A frame outside the video means the nearest one inside it.
  void Seek(std::int64_t frame);

 private:
  void Advance(double seconds);
  void FeedSound();

  const Clock& clock_;
  std::unique_ptr<AudioStream> sound_;
  VideoDecoder decoder_;
  VideoDecoder::Status status_;
  double time_ = 0;
  double updatedAt_ = 0;
  double soundQueuedUntil_ = 0;
  bool paused_ = true;
};

}  // namespace bawl::platform
