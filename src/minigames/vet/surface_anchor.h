// Settles its node on the pet's fur: where a ray from a point towards the node first meets the layer, turned so that
// its +y stands out of the surface. The manager settles every anchor while the still pet is shown at scene start.
#pragma once

#include "engine/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace bawl {

class SurfaceAnchor : public Component {
 public:
  Vec3 from{0};  // In the world.
  // A ray that passes the pet tries again nearer this point.
  Vec3 middle{0};
  LayerMask surface = 0;

  void Settle();
};

}  // namespace bawl
