// Keeps a flat picture facing the screen while its parent tumbles: it turns with the parent, but is never seen edge on.
#pragma once

#include "engine/scene/node.h"

namespace bawl {

class FacingFront : public Component {
  void WhenActivated() override {
    EveryFrame(Phase::LateUpdate, [this] {
      const Vec3 up = node().parent()->Up();
      node().SetEuler({0, 0, glm::degrees(std::atan2(-up.x, up.y))});
    });
  }
};

}  // namespace bawl
