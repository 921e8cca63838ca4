// One way of laying out the bed: a point for every flower.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace bawl {

class FlowerPattern : public Component {
 public:
  std::vector<Ref<Node>> points;
  // How big each point is drawn while the bed is laid out by hand.
  float gizmoRadius = 0.5f;
};

}  // namespace bawl
