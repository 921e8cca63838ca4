/*
 * Builds the engine's systems and runs them in a fixed order each frame. Simulate advances the
 * clock, takes in the window's events and goes through the phases, with physics, routines and
 * tweens between them; Draw shows the result; EndFrame cleans up. Handlers hang on the phase
 * events, which RunPhase raises once the components that are new have been started.
 */
#include "engine/engine.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/resources/resources.h"
#include "engine/routine/scheduler.h"
#include "engine/scene/guard.h"
#include "engine/scene/scenes.h"
#include "engine/text/localization.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/touch_router.h"
#include "platform/device.h"
#include "platform/paths.h"
#include "platform/settings.h"
#include "platform/window.h"

namespace bawl {

// Members are built in the order of the header, so a system may be given only those declared
// before it, as Localization is given the resources.
Engine::Engine(const platform::Platform& platform, uint64_t seed)
    : device(platform),
      clock(platform.clock),
      chance(seed),
      inputState(std::make_unique<Input>()),
      resourceCache(std::make_unique<Resources>(platform.paths.assets)),
      graphics(std::make_unique<Renderer>(platform.window, clock,
                                          ParseRenderQuality(platform.settings.Get("graphicsQuality")))),
      collisions(std::make_unique<Physics>()),
      jobs(std::make_unique<Scheduler>(clock)),
      tweenSystem(std::make_unique<TweenSystem>(chance)),
      terms(std::make_unique<Localization>(*resourceCache, platform.device.LanguageCode())),
      touchRouter(std::make_unique<TouchRouter>(*this)),
      sceneSet(std::make_unique<Scenes>(*this)) {
  // Opened here and not in the list above, so that whatever it starts finds every member in place.
  sceneSet->Open();
}

// The flag goes up first, so handlers of the shutdown already see IsQuitting. The closing EndFrame
// frees what Close leaves dead while the systems still exist.
Engine::~Engine() {
  quitting = true;
  onShutDown.RaiseGuarded("shutting down");
  sceneSet->Close();
  EndFrame();
}

void Engine::Simulate() {
  const int fixedSteps = clock.Advance();
  // Read once, ahead of the fixed steps: a frame may have none of them or several, and all see the
  // same input.
  ReadInput();
  touchRouter->Update();
  RunPhase(Phase::Input);
  for (int step = 0; step < fixedSteps; ++step) {
    RunPhase(Phase::FixedStep);
    collisions->Step(clock.fixedStep);
    collisions->ReportTriggers();
  }
  // From here on the order decides who has the last word: a value set by an Update handler can be
  // overwritten by a routine, then by a tween, then by an Animation handler.
  RunPhase(Phase::Update);
  jobs->ResumeDue();
  tweenSystem->Update(clock);
  RunPhase(Phase::Animation);
  RunPhase(Phase::LateUpdate);
  RunPhase(Phase::Layout);
}

void Engine::Draw() {
  Guarded("drawing", [this] { graphics->Draw(); });
}

// Freeing comes last, after the routines that may still destroy something.
void Engine::EndFrame() {
  jobs->ResumeAtEndOfFrame();
  jobs->Sweep();
  tweenSystem->Sweep();
  sceneSet->FreeDead();
}

IVec2 Engine::ScreenSize() const { return device.window.Size(); }

void Engine::ReadInput() {
  std::vector<platform::InputEvent> events = device.window.Poll();
  for (const platform::InputEvent& event : events) {
    // This only sets a flag; the frame still runs to its end.
    if (std::holds_alternative<platform::QuitInput>(event)) Quit();
    if (std::holds_alternative<platform::ResizeInput>(event)) onResize.RaiseGuarded("resizing");
    // The screen may have changed while the game was away, and the first touch back is tested before the next layout.
    if (const auto* focus = std::get_if<platform::FocusInput>(&event); focus && focus->focused) {
      Guarded("regaining focus", [this] { touchRouter->UpdateCanvases(); });
    }
  }
  // The events are moved away here, so the loop has to come first. Its handlers still see the
  // touches of the frame before.
  inputState->BeginFrame(std::move(events));
}

void Engine::RunPhase(Phase phase) {
  // Before every phase, so that no component is ever stepped, or drawn, ahead of its first-frame hook.
  sceneSet->StartNewcomers();
  OnPhase(phase).RaiseGuarded("a frame handler");
}

}  // namespace bawl
