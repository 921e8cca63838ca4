// The game on a virtual clock with no display, stepped a frame at a time and touched through its window.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>

#include "platform/headless/headless_platform.h"
#include "play/frame_stats.h"
#include "scenes/game.h"

namespace bawl::play {

// A command could not be carried out, or the game reported a fault.
class PlayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct SessionOptions {
  platform::HeadlessOptions device{};
  uint64_t seed = 1;
  bool render = false;  // Draws every frame, and not only those that are saved.
};

class Session {
 public:
  static constexpr double kFrameTime = 1.0 / 60;
  using TouchPhase = platform::TouchInput::Phase;

  explicit Session(const SessionOptions& options);

  Engine& engine() { return game->engine(); }
  uint64_t seed() const { return options.seed; }

  // Each of these throws PlayError after a frame in which the game reported a fault.
  void RunFrame();
  void RunFor(double seconds);
  // False when the time ran out first.
  bool RunUntil(const std::function<bool()>& done, double seconds);

  void Touch(TouchPhase phase, Vec2 position, int finger = 0);
  // Down, along a straight line for that long, and up.
  void Stroke(Vec2 from, Vec2 to, double seconds);
  void Tap(Vec2 position);

  // Quits and starts again on the same device, after whatever is to happen while the game is closed.
  void Restart(const std::function<void()>& meanwhile = [] {});
  void SaveScreenshot(const std::filesystem::path& file);
  // One line of JSON about the frames since the last call. With no name it goes by the scene's.
  std::string TakeStats(std::string name);
  void ForgetStats() { stats = {}; }

  platform::HeadlessPlatform device;

 private:
  void ThrowOnFault();
  FrameStats::Floor MeasureFloor();

  SessionOptions options;
  std::optional<Game> game;
  FrameStats stats;
};

}  // namespace bawl::play
