/*
 * Places a hint hand over its target in screen pixels, projecting targets of the scene through the
 * main camera and taking interface elements as they are.
 */
#include "minigames/hint_aim.h"

#include "core/ui/hint_hand.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/ui_rect.h"
#include "home/cameras/camera_manager.h"

namespace bawl {
namespace {

Vec3 PixelOf(const Node& target) {
  if (target.Get<UiRect>()) return target.Position();
  return {Vec2(CameraManager::instance->mainCamera->WorldToScreenPoint(target.Position())), 0};
}

}  // namespace

void HintAim::Aim() {
  node().SetPosition(PixelOf(*from));
  // Needs the new position set above, since the reach is measured from the hand's own place.
  if (to) node().Require<HintHand>().reach = node().ToLocal(PixelOf(*to));
}

}  // namespace bawl
