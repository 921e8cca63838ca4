// Bakes the soft shade that gathers in corners and under things, by casting short rays from every vertex.
#pragma once

#include <vector>

#include "art/kit/shape.h"

namespace bawl::art {

class Occluder {
 public:
  // `blockers` is everything that casts shade; only what is nearer than `reach` darkens a point.
  Occluder(const Shape& blockers, float reach);

  // Sets the openness of the shape's vertices, given where it stands among the blockers.
  void Shade(Shape& shape, const Mat4& placement = Mat4(1)) const;

 private:
  struct Face {
    Vec3 corner, firstEdge, secondEdge;
    Vec3 Center() const { return corner + (firstEdge + secondEdge) / 3.0f; }
  };
  // A box in the search tree. A leaf holds `count` faces from `first`; a branch has its children at the next index
  // and at `first`.
  struct Branch {
    Bounds bounds;
    uint32_t first = 0, count = 0;
  };

  void Build(uint32_t first, uint32_t count);
  float NearestHit(Vec3 origin, Vec3 direction) const;
  float Openness(Vec3 point, Vec3 normal) const;

  float reach_;
  std::vector<Face> faces_;
  std::vector<Branch> tree_;
};

}  // namespace bawl::art
