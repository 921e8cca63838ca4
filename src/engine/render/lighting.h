// The one light of a scene, and the stretch of the world in which it casts shadows.
#pragma once

#include <optional>

#include "engine/math.h"

namespace bawl {

struct Lighting {
  // The default suits a camera that looks along z: from above, behind its left shoulder.
  Vec3 toSun{-0.36f, 0.8f, -0.62f};
  // Multiplies everything that is lit and does not glow; dim it for the night.
  Color color{1};
  // Shadows fall within this distance of the focus. The smaller, the sharper; zero is no shadows.
  float shadowRadius = 4;
  // Without one, the focus is `focusDistance` in front of the camera.
  std::optional<Vec3> focus;
  float focusDistance = 5;
};

}  // namespace bawl
