#include "platform/video/video_playback.h"

#include <utility>

#include "platform/clock.h"

namespace bawl::platform {
namespace {

// The sound outlasts a frame that takes this long.
constexpr double kSoundAhead = 0.5;
// The loudspeaker takes its samples in gulps, so its position is followed gently.
constexpr double kPullTowardsSound = 0.1;
// Times in a file are rounded.
constexpr double kRounding = 0.002;

}  // namespace

VideoPlayback::VideoPlayback(std::filesystem::path file, const Clock& clock, std::unique_ptr<AudioStream> sound)
    : clock_(clock), sound_(std::move(sound)), decoder_(std::move(file), sound_ != nullptr, !clock.RunsByItself()) {}

std::optional<VideoPicture> VideoPlayback::Update() {
  const double now = clock_.Seconds();
  const double elapsed = now - std::exchange(updatedAt_, now);
  if (format() && !paused_) Advance(elapsed);
  status_ = decoder_.status();
  if (!format()) return std::nullopt;
  FeedSound();
  return decoder_.TakePicture(time_ + kRounding);
}

std::int64_t VideoPlayback::frame() const {
  if (!format()) return 0;
  return std::min(static_cast<std::int64_t>((time_ + kRounding) / format()->FrameTime()), format()->frameCount - 1);
}

void VideoPlayback::SetPaused(bool paused) {
  if (std::exchange(paused_, paused) == paused) return;
  updatedAt_ = clock_.Seconds();
  if (sound_) sound_->SetPaused(paused);
}

void VideoPlayback::Seek(std::int64_t frame) {
  if (!format()) return;
  time_ = static_cast<double>(std::clamp<std::int64_t>(frame, 0, format()->frameCount - 1)) * format()->FrameTime();
  decoder_.Seek(time_);
  if (sound_) sound_->Clear();
}

void VideoPlayback::Advance(double seconds) {
  // After a long stall the video goes on from where its sound ran out.
  time_ += std::min(seconds, kSoundAhead);
  if (const double queued = sound_ ? sound_->QueuedSeconds() : 0; queued > 0) {
    time_ = std::lerp(time_, soundQueuedUntil_ - queued, kPullTowardsSound);
  }
  time_ = std::clamp(time_, 0.0, format()->seconds);
}

void VideoPlayback::FeedSound() {
  while (const std::optional<VideoSound> next = decoder_.TakeSound(time_ + kSoundAhead)) {
    const double end = next->time + static_cast<double>(next->samples.size() / 2) / AudioStream::kSampleRate;
    if (end < time_) continue;
    sound_->Queue(next->samples);
    soundQueuedUntil_ = end;
  }
}

}  // namespace bawl::platform
