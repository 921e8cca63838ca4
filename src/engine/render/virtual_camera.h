// A shot: a place and a lens for a real camera to take. It is a candidate while it is active; see CameraBlender.
#pragma once

#include "engine/math.h"
#include "engine/scene/component.h"

namespace bawl {

class VirtualCamera : public Component {
 public:
  struct Shot {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    float fieldOfView = 30;
  };

  float fieldOfView = 30;
  int priority = 0;
  float blendTime = 1.2f;  // Seconds to glide here from the shot before.

  // When set, the shot stands at `followOffset` from this node instead of at its own.
  Ref<Node> follow;
  Vec3 followOffset{0};
  // When set, the shot turns to `lookAtOffset` from this node instead of keeping its own rotation.
  Ref<Node> lookAt;
  Vec3 lookAtOffset{0};
  float damping = 0;  // Seconds that the shot lags behind what it follows or looks at.

  Shot Aim() const;

 protected:
  void WhenActivated() override;
  void WhenDeactivated() override;
};

}  // namespace bawl
