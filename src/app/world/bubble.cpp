/*
 * Takes a bubble from Birth through Floating to Exploted. Setup starts the swelling and the
 * countdown of its lifetime; the end of that countdown or a tap leads into the same Explode
 * routine, whose closing event lets the spawner take the bubble back. A tapped bubble also blocks
 * the menu until the pop is over or the bubble is deactivated.
 */
#include "app/world/bubble.h"

#include <fmt/format.h>

#include "app/data/game_settings.h"
#include "app/shell/menu_director.h"
#include "app/sound/sound_manager.h"
#include "core/components/billboard.h"
#include "core/events/events_manager.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweener.h"
#include "home/cameras/camera_manager.h"

namespace bawl {
namespace {

constexpr float kBurstScale = 2.5f;
constexpr float kLongestSwayDelay = 1;

const GameSettings::WorldSettings& Settings() { return GameSettings::Instance()->worldSettings; }

}  // namespace

void Bubble::Setup(float lifetime) {
  state = State::Birth;
  // The scale found here is taken as the full size, so a reused bubble must have its scale put
  // back before Setup: the pop leaves it 2.5 times as large.
  _initScale = node().LocalScale();
  node().SetLocalScale(0);
  if (CameraManager::instance) billboard->target = CameraManager::instance->mainCamera->node();

  Tweens().To(Opacity(), 1, Settings().bubbleScaleTime).SetEase(Settings().bubbleScaleEase);
  Tweens()
      .Scale(node(), _initScale, Settings().bubbleScaleTime)
      .SetEase(Settings().bubbleScaleEase)
      .SetId(FloatingId())
      .OnComplete([this] { FloatEffect(); });
  Delay(lifetime, &Bubble::ExplodeAfterTime);
}

void Bubble::WhenActivated() { ListenWhileActive(EventsManager::OnUpdate, &Bubble::OnUpdate); }

void Bubble::OnUpdate() {
  if (!input().pointer().wentDown || !CameraManager::instance || MenuDirector::instance->menuBlocked) return;
  const Ray ray = CameraManager::instance->mainCamera->ScreenPointToRay(input().pointer().position);
  const std::optional<RaycastHit> hit = engine().physics().Raycast(ray);
  // A bubble that pops because its time is up does not block the menu, so its state has to be
  // tested as well.
  if (!hit || hit->node != &node() || state == State::Exploted) return;

  // blocksMenu notes that the block is this bubble's own. The lifetime countdown is cancelled
  // because it would otherwise start a second Explode during the pop.
  MenuDirector::instance->menuBlocked = blocksMenu = true;
  CancelDelays();
  StartRoutine(Explode());
}

void Bubble::FloatEffect() {
  state = State::Floating;
  Sway(Axis::X);
  Sway(Axis::Z);
}

// Half a swing to one side, and from there to and fro.
void Bubble::Sway(Axis axis) {
  const auto swingTo = [this, axis](float end) -> Tween& {
    return Tweens()
        .To(Along(axis, LocalPositionOf(node())), end, Settings().bubbleSwingingTime)
        .SetEase(Settings().bubbleSwingingEase)
        .SetId(FloatingId());
  };
  const float start = node().LocalPosition()[static_cast<int>(axis)];
  const float swing = Settings().bubbleSwingDistance * (random().Chance(0.5f) ? 1 : -1);
  // The lambda copies swingTo, start and swing, since it runs long after Sway has returned.
  swingTo(start + swing / 2).SetDelay(random().Range(0.0f, kLongestSwayDelay)).OnComplete([=] {
    swingTo(start - swing).SetLoops(Tween::kForever, Tween::Loop::Yoyo);
  });
}

Routine Bubble::Explode() {
  PlaySound(SoundBank::bubbleExplosion);
  // A swelling still under way would go on setting the scale against the burst, and its completion
  // would put the state back to Floating.
  Tweens().Kill(FloatingId());
  state = State::Exploted;
  const float seconds = Settings().bubbleExplodeTime;
  Tweens().To(Opacity(), 0, seconds).SetEase(Settings().bubbleExplodeEase);
  Tweens().Scale(node(), _initScale * kBurstScale, seconds).SetEase(Settings().bubbleExplodeEase);
  co_await Seconds(seconds);
  ReleaseMenu();
  EventsManager::CastExplodedBubble(*this);
}

// Also when the bubble's scene goes away in the middle of the pop.
void Bubble::ReleaseMenu() {
  // The exchange lets go of the block once. The deactivation that follows a pop comes here again,
  // and must not clear a block that something else has taken meanwhile.
  if (std::exchange(blocksMenu, false) && MenuDirector::instance) MenuDirector::instance->menuBlocked = false;
}

Property<float> Bubble::Opacity() const { return FieldOf(*spriteRenderer, spriteRenderer->color.a); }

// The address keeps the tweens of one bubble apart from those of another.
std::string Bubble::FloatingId() const { return fmt::format("Floating{}", fmt::ptr(this)); }

}  // namespace bawl
