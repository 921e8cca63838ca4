// Plays an MP4 file into a texture. It reports from its own step of the frame, never from inside a call made on it, and
// holds still, sound and all, while game time is paused.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/scene/component.h"

namespace bawl {

namespace platform {
class VideoPlayback;
struct VideoPicture;
}  // namespace platform

class Texture;

class VideoPlayer : public Component {
 public:
  VideoPlayer();
  ~VideoPlayer() override;

  // These two are read when the video is prepared.
  std::filesystem::path file;
  bool muted = false;
  bool isLooping = false;
  // Holds it still as a pause of the game does: it goes on by itself afterwards.
  bool onHold = false;
  // It takes the size of the video.
  std::shared_ptr<Texture> targetTexture;

  Event<> prepareCompleted;  // The first picture is in the texture.
  Event<> started;           // Once for each run through the video; going on after a pause is no start.
  Event<> loopPointReached;
  Event<const std::string&> errorReceived;  // The player has stopped.

  // Opens the file in the background.
  void Prepare();
  // Prepares first if need be. After the end it starts again.
  void Play();
  void Pause();
  // Closes the file; the last picture stays in the texture.
  void Stop();
  void SetFrame(std::int64_t frame);

  bool isPrepared() const { return prepared; }
  bool isPlaying() const { return prepared && wantsToPlay; }
  // All zero until it is prepared. Times are seconds.
  std::int64_t frame() const;
  std::int64_t frameCount() const;
  double position() const;
  double length() const;

 private:
  void WhenActivated() override { EveryFrame(Phase::Update, &VideoPlayer::Step); }
  void WhenDeactivated() override { Stop(); }
  void Step();
  void Show(const platform::VideoPicture& picture);
  void ReachEnd();

  std::unique_ptr<platform::VideoPlayback> playback;
  bool prepared = false;
  bool wantsToPlay = false;
  bool hasStarted = false;
};

}  // namespace bawl
