// Casts rays at a shape's triangles, from either side, through a tree of boxes.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "art/kit/shape.h"

namespace bawl::art {

class RayCaster {
 public:
  struct Hit {
    float distance;
    bool fromBehind;
  };

  explicit RayCaster(const Shape& shape);

  // The nearest hit within `reach`.
  std::optional<Hit> Cast(Vec3 origin, Vec3 direction, float reach = kInfinity) const;

 private:
  struct Face {
    Vec3 corner, firstEdge, secondEdge;
    Vec3 Center() const { return corner + (firstEdge + secondEdge) / 3.0f; }
  };
  // A leaf holds `count` faces from `first`; any other branch has its children at the next index and at `first`.
  struct Branch {
    Bounds bounds;
    uint32_t first = 0, count = 0;
  };

  void Build(uint32_t first, uint32_t count);

  std::vector<Face> faces_;
  std::vector<Branch> tree_;
};

}  // namespace bawl::art
