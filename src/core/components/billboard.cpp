#include "core/components/billboard.h"

#include "core/events/events_manager.h"
#include "engine/render/camera.h"
#include "engine/tween/tweener.h"
#include "home/cameras/camera_manager.h"

namespace bawl {
namespace {

constexpr float kTimeToTurn = 0.1f;

}  // namespace

void Billboard::WhenActivated() { ListenWhileActive(EventsManager::OnUpdate, &Billboard::OnUpdate); }

void Billboard::WhenStarted() {
  if (!mainCamTarget || target || !CameraManager::instance) return;
  target = CameraManager::instance->mainCamera->node();
  TurnToTarget();
}

// One turn at a time: begun anew every frame, each would overrule the last while it has hardly moved.
void Billboard::OnUpdate() {
  if (target && working && !turning) TurnToTarget();
}

void Billboard::TurnToTarget() {
  const Quat facing = LookRotation(target->Position() - node().Position(), node().Up());
  turning = Tweens().Rotate(node(), facing, kTimeToTurn).SetEase(Ease::InOutSine);
}

}  // namespace bawl
