/*
 * Drives a playback by polling it. Play() and Pause() mostly set a wish, and Step() applies it
 * each frame, shows a new picture if there is one, and then moves the player on through prepared,
 * started and ended.
 */
#include "engine/video/video_player.h"

#include "engine/engine.h"
#include "engine/render/texture.h"
#include "platform/video/video_playback.h"

namespace bawl {
namespace {

// A pause leaves game time crawling rather than stopping it.
constexpr float kSlowestRunningTime = 0.01f;

}  // namespace

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Prepare() {
  // This also clears wantsToPlay, which is why Play() sets it only after preparing.
  Stop();
  const platform::Platform& device = engine().platform();
  playback = std::make_unique<platform::VideoPlayback>(file, device.clock, muted ? nullptr : device.audio.OpenStream());
}

void VideoPlayer::Play() {
  if (!playback) Prepare();
  // An ended playback with hasStarted false is a finished run, so it is rewound; a pause midway
  // leaves hasStarted true and goes on from where it was.
  if (playback->HasEnded() && !hasStarted) playback->Seek(0);
  wantsToPlay = true;
}

void VideoPlayer::Pause() { wantsToPlay = false; }

void VideoPlayer::Stop() {
  playback.reset();
  prepared = wantsToPlay = hasStarted = false;
}

void VideoPlayer::SetFrame(std::int64_t frame) {
  if (prepared) playback->Seek(frame);
}

std::int64_t VideoPlayer::frame() const { return prepared ? playback->frame() : 0; }
std::int64_t VideoPlayer::frameCount() const { return prepared ? playback->format()->frameCount : 0; }
double VideoPlayer::position() const { return prepared ? playback->time() : 0; }
double VideoPlayer::length() const { return prepared ? playback->format()->seconds : 0; }

// At most one report a frame, and last of all, since a handler may stop the player or give it another file.
void VideoPlayer::Step() {
  if (!playback) return;
  // Until hasStarted is set the playback is held, so it begins to run on the step after started is
  // raised.
  playback->SetPaused(!(isPlaying() && hasStarted) || onHold || time().scale < kSlowestRunningTime);
  if (const auto picture = playback->Update()) Show(*picture);

  // The text is held in a string of its own, because Stop() destroys the playback before the event
  // is raised.
  if (const std::string error = playback->error(); !error.empty()) {
    Stop();
    errorReceived.Raise(error);
  } else if (!prepared) {
    prepared = playback->format().has_value();
    if (prepared) prepareCompleted.Raise();
  } else if (wantsToPlay && !hasStarted) {
    hasStarted = true;
    started.Raise();
  } else if (wantsToPlay && playback->HasEnded()) {
    ReachEnd();
  }
}

void VideoPlayer::Show(const platform::VideoPicture& picture) {
  if (!targetTexture) return;
  Image image(picture.width, picture.height);
  std::ranges::copy(std::as_bytes(std::span(picture.pixels)), std::as_writable_bytes(image.pixels()).begin());
  targetTexture->SetImage(std::move(image));
}

void VideoPlayer::ReachEnd() {
  wantsToPlay = hasStarted = isLooping;
  // The seek comes before the event, since a handler that stops the player destroys the playback.
  if (isLooping) playback->Seek(0);
  loopPointReached.Raise();
}

}  // namespace bawl
