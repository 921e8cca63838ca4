/*
 * Works out a shot from the node or from those it follows and looks at, and is listed in the
 * render world while active. Aim gives the undamped goal.
 */
#include "engine/render/virtual_camera.h"

#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace bawl {

VirtualCamera::Shot VirtualCamera::Aim() const {
  const Vec3 position = follow ? follow->Position() + followOffset : node().Position();
  // The direction is taken from the shot's own position, so it allows for followOffset.
  return {position, lookAt ? LookRotation(lookAt->Position() + lookAtOffset - position) : node().Rotation(),
          fieldOfView};
}

void VirtualCamera::WhenActivated() { engine().renderer().world().virtualCameras.push_back(this); }

void VirtualCamera::WhenDeactivated() { std::erase(engine().renderer().world().virtualCameras, this); }

}  // namespace bawl
