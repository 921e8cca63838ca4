/*
 * Finds the nearest triangle along a ray without testing them all. The constructor copies each
 * triangle as a corner and two edges, and Build reorders these in place under a tree of boxes,
 * each covering one unbroken run of faces. Cast walks the tree with its own stack and tests only
 * faces in boxes that the ray enters before its nearest hit so far.
 */
#include "art/kit/ray_caster.h"

namespace bawl::art {
namespace {

constexpr uint32_t kFacesPerLeaf = 4;

}  // namespace

RayCaster::RayCaster(const Shape& shape) {
  for (const Shape::Triangle& triangle : shape.triangles) {
    const auto corner = [&](int i) { return shape.vertices[triangle.corners[i]].position; };
    faces_.push_back({corner(0), corner(1) - corner(0), corner(2) - corner(0)});
  }
  if (!faces_.empty()) Build(0, static_cast<uint32_t>(faces_.size()));
}

void RayCaster::Build(uint32_t first, uint32_t count) {
  const auto begin = faces_.begin() + first, end = begin + count;
  Bounds bounds, centers;
  for (auto face = begin; face != end; ++face) {
    for (Vec3 edge : {Vec3(0), face->firstEdge, face->secondEdge}) bounds.Include(face->corner + edge);
    centers.Include(face->Center());
  }
  const size_t index = tree_.size();
  // Goes in as a leaf first, which takes the slot so that the first half lands at the next index.
  tree_.push_back({bounds, first, count});
  if (count <= kFacesPerLeaf) return;

  const Vec3 size = centers.Size();
  const int axis = size.x > size.y && size.x > size.z ? 0 : size.y > size.z ? 1 : 2;
  // Splits by number, not by place, so it ends even when all centres coincide: 10 faces become 5
  // and 5, then 2 and 3 each.
  std::ranges::nth_element(begin, begin + count / 2, end, {}, [axis](const Face& face) { return face.Center()[axis]; });
  Build(first, count / 2);
  // Only now is the second half's index known. A count of 0 marks a branch that is no leaf.
  tree_[index] = {bounds, static_cast<uint32_t>(tree_.size()), 0};
  Build(first + count / 2, count - count / 2);
}

std::optional<RayCaster::Hit> RayCaster::Cast(Vec3 origin, Vec3 direction, float reach) const {
  std::optional<Hit> hit;
  if (tree_.empty()) return hit;
  const Vec3 inverse = 1.0f / direction;
  // The stack grows by at most one entry a level, and halving a 32-bit count down to a leaf takes
  // about 30 levels.
  std::array<uint32_t, 64> pending;
  size_t pendingCount = 0;
  pending[pendingCount++] = 0;
  while (pendingCount > 0) {
    const uint32_t index = pending[--pendingCount];
    const Branch& branch = tree_[index];
    const Vec3 a = (branch.bounds.min - origin) * inverse, b = (branch.bounds.max - origin) * inverse;
    const Vec3 enter = glm::min(a, b), leave = glm::max(a, b);
    if (std::max({enter.x, enter.y, enter.z, 0.0f}) > std::min({leave.x, leave.y, leave.z, reach})) continue;
    if (branch.count == 0) {
      pending[pendingCount++] = index + 1;
      pending[pendingCount++] = branch.first;
    }
    for (uint32_t i = 0; i < branch.count; ++i) {
      const Face& face = faces_[branch.first + i];
      const Vec3 offset = origin - face.corner;
      const Vec3 p = glm::cross(direction, face.secondEdge), q = glm::cross(offset, face.firstEdge);
      // For a ray parallel to the face this divides by zero, and the infinite or undefined u and v
      // then fail the test below.
      const float scale = 1 / glm::dot(face.firstEdge, p);
      const float u = glm::dot(offset, p) * scale, v = glm::dot(direction, q) * scale;
      const float distance = glm::dot(face.secondEdge, q) * scale;
      if (u >= 0 && v >= 0 && u + v <= 1 && distance > 0 && distance < reach) {
        // Shortening the reach makes later boxes and faces beat this hit.
        reach = distance;
        hit = Hit{distance, scale < 0};
      }
    }
  }
  return hit;
}

}  // namespace bawl::art
