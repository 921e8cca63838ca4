// The fixture of most tests: an empty game on a headless platform, a scene to fill, and time that passes on request.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "engine/scene/scenes.h"
#include "platform/headless/headless_platform.h"
#include "platform/log.h"
#include "scenes/game.h"

namespace bawl {

class EngineTest : public testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  EngineTest() { Restart(); }

  // Ends the run and begins another on the same device, with its preferences and its clock.
  void Restart() {
    game.reset();
    game.emplace(device.platform(), 1);
    stage = engine().scenes().Root().AddChild("Stage");
  }

  Engine& engine() { return game->engine(); }

  void RunFrames(int count = 1) {
    for (int i = 0; i < count; ++i) {
      device.clock.Advance(kFrame);
      engine().Simulate();
      engine().EndFrame();
    }
  }
  void RunFor(double realSeconds) { RunFrames(static_cast<int>(std::lround(realSeconds / kFrame))); }

  // Sends one touch event and runs the frame that sees it.
  void Finger(platform::TouchInput::Phase phase, Vec2 position, int finger = 0) {
    device.window.Push(platform::TouchInput{phase, finger, position});
    RunFrames();
  }

  // A component on a node of its own in the stage.
  template <class T = Component>
  T& Place(std::string name = "Thing") {
    return stage->AddChild(std::move(name)).Add<T>();
  }

  platform::HeadlessPlatform device;
  std::optional<Game> game;
  Ref<Node> stage;
};

}  // namespace bawl
