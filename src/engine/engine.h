// The engine: its systems, and the frame that drives them.
//
// It is handed the platform's services and a seed, and knows nothing else of the outside, so a run on a virtual clock
// is the same program as a run in a window. Components reach it through their node; there is no global way to it.
#pragma once

#include <array>
#include <memory>

#include "engine/random.h"
#include "engine/scene/component.h"
#include "engine/time.h"
#include "platform/platform.h"

namespace bawl {

class Input;
class Physics;
class Localization;
class Renderer;
class Resources;
class Scenes;
class Scheduler;
class TouchRouter;
class TweenSystem;

class Engine {
 public:
  Engine(const platform::Platform& platform, uint64_t seed);
  ~Engine();

  // One frame: input; fixed steps; first-frame hooks; update; routines and delayed calls; tweens; animators; late
  // update; layout; drawing; end-of-frame routines; and freeing what was destroyed.
  void RunFrame() { Simulate(), Draw(), EndFrame(); }
  // Its three parts, for a caller that measures them or does not want the picture.
  void Simulate();
  void Draw();
  void EndFrame();

  // Asks whoever runs the frames to stop.
  void Quit() { quitting = true; }
  bool IsQuitting() const { return quitting; }
  IVec2 ScreenSize() const;

  Event<>& OnPhase(Phase phase) { return phases[static_cast<size_t>(phase)]; }
  Event<> onResize;
  Event<> onShutDown;  // Raised once, before the scenes are destroyed.

  const platform::Platform& platform() const { return device; }
  Time& time() { return clock; }
  Random& random() { return chance; }
  Input& input() const { return *inputState; }
  Resources& resources() const { return *resourceCache; }
  Scheduler& scheduler() const { return *jobs; }
  TweenSystem& tweens() const { return *tweenSystem; }
  Physics& physics() const { return *collisions; }
  Renderer& renderer() const { return *graphics; }
  Localization& localization() const { return *terms; }
  TouchRouter& ui() const { return *touchRouter; }
  Scenes& scenes() const { return *sceneSet; }

 private:
  void ReadInput();
  void RunPhase(Phase phase);

  platform::Platform device;
  Time clock;
  Random chance;
  std::array<Event<>, static_cast<size_t>(Phase::kCount)> phases;
  bool quitting = false;
  std::unique_ptr<Input> inputState;
  std::unique_ptr<Resources> resourceCache;
  std::unique_ptr<Renderer> graphics;
  std::unique_ptr<Physics> collisions;
  std::unique_ptr<Scheduler> jobs;
  std::unique_ptr<TweenSystem> tweenSystem;
  std::unique_ptr<Localization> terms;
  std::unique_ptr<TouchRouter> touchRouter;
  std::unique_ptr<Scenes> sceneSet;  // Last, so that components die while every system is still there.
};

}  // namespace bawl
