/*
 * Turns touches into lane changes, and contact with barrels into sums. A press and its release are
 * judged together in OnTouchUp, which leads to TapBot or TapTop; these ask for the neighbouring
 * lane, and DoMove takes the boat there over several frames. `ready` gates touches only, so code
 * can still steer the boat after MuteControl, while `moving` refuses any new lane until the
 * present change is over.
 */
#include "minigames/boat/boat_controller.h"

#include "core/events/events_manager.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "engine/time.h"
#include "engine/tween/tweener.h"
#include "minigames/boat/barrel.h"
#include "minigames/boat/boat_info.h"
#include "minigames/boat/boat_manager.h"

namespace bawl {
namespace {

using Structs::BoatPositions;

constexpr float kStraight = 90;
constexpr float kYaw = 25;
constexpr float kRoll = 15;

const BoatInfo& Info() { return *BoatManager::instance->boatInfo; }

}  // namespace

void BoatController::WhenActivated() {
  ListenWhileActive(EventsManager::OnTouchDown, [this](const Ray&) { OnTouchDown(); });
  ListenWhileActive(EventsManager::OnTouchUp, &BoatController::OnTouchUp);
}

void BoatController::WhenStarted() {
  Listen(hull->onTriggerEnter, [](Collider& other) {
    if (other.node().tag != Barrel::kTag) return;
    if (Barrel* barrel = other.node().Get<Barrel>()) barrel->GetBarrel();
  });
}

void BoatController::Setup() {
  ready = true;
  boatPosition = BoatPositions::Mid;
}

void BoatController::OnTouchDown() {
  // A press made before Setup is not remembered, so its release does nothing even if the boat is
  // ready by then.
  pressed = ready;
  if (pressed) initDrag = input().pointer().position;
}

void BoatController::OnTouchUp() {
  if (!std::exchange(pressed, false) || !ready) return;
  // On a screen 720 high the limit is 36: a finger that went 40 across has swiped, and one that
  // went 30 has tapped.
  const Vec2 release = input().pointer().position;
  // Only the way across counts: a swipe up or down is a tap where it ends.
  if (std::abs(initDrag.x - release.x) >= kSwipeShare * engine().ScreenSize().y) return Drag(initDrag.x, release.x);
  Tap(release.x);
}

void BoatController::Drag(float from, float to) { from < to ? TapBot() : TapTop(); }

void BoatController::Tap(float x) { x <= engine().ScreenSize().x * 0.5f ? TapTop() : TapBot(); }

void BoatController::TapBot() {
  // Mid is tested first, so that a boat coming from Top stops at Mid instead of matching both
  // tests.
  if (boatPosition == BoatPositions::Mid) SetPostion(BoatPositions::Bot);
  if (boatPosition == BoatPositions::Top) SetPostion(BoatPositions::Mid);
}

void BoatController::TapTop() {
  if (boatPosition == BoatPositions::Mid) SetPostion(BoatPositions::Top);
  if (boatPosition == BoatPositions::Bot) SetPostion(BoatPositions::Mid);
}

void BoatController::SetPostion(BoatPositions lane) {
  if (moving) return;
  // Names the new lane from the start of the move, not from its end.
  boatPosition = lane;
  const Vec3 here = node().LocalPosition();
  StartRoutine(DoMove({here.x, here.y, Info().LaneOffset(lane)}));
}

Routine BoatController::DoMove(Vec3 target) {
  moving = true;
  const Vec3 from = node().LocalPosition();
  const float turn = Info().boatTurnDuration;
  const bool leftwards = from.z < target.z;
  node().SetLocalEuler({0, kStraight, 0});
  // It turns into the new lane and straightens again, leaning into the turn.
  Tweens()
      .RotateLocal(node(), FromEuler({0, kStraight + (leftwards ? -kYaw : kYaw), 0}), turn * 0.5f)
      .SetEase(Ease::InOutSine)
      .SetLoops(2, Tween::Loop::Yoyo);
  // Two loops of half the time fill one lane change: at 0.5 seconds, 0.25 to lean over and 0.25 to
  // come back.
  Tweens()
      .RotateLocal(*boatMesh, FromEuler({0, 0, leftwards ? kRoll : -kRoll}), turn * 0.5f)
      .SetEase(Ease::InOutSine)
      .SetLoops(2, Tween::Loop::Yoyo);
  for (float step = 0; step < 1;) {
    co_await EndOfFrame();
    // Capped at 1, so that a long frame cannot carry the boat past the lane.
    step = std::min(step + time().Delta() / turn, 1.0f);
    const Vec3 at = from + (target - from) * step;
    // The x is read afresh in each frame, so this move leaves the boat's place along the river
    // alone.
    node().SetLocalPosition({node().LocalPosition().x, at.y, at.z});
  }
  co_await EndOfFrame();
  moving = false;
}

}  // namespace bawl
