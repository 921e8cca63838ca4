#include "art/kit/occlusion.h"

#include <cmath>
#include <map>

#include "art/kit/curves.h"

namespace bawl::art {
namespace {

constexpr int kRays = 20;
constexpr uint32_t kFacesPerLeaf = 4;
// A vertex buried in another shape would be black, and would smear that over the visible part of its triangles.
constexpr float kDarkest = 0.25f;

// Directions about +z, more of them near the middle, as light falls on a surface.
const std::array<Vec3, kRays> kFan = [] {
  constexpr float kGoldenAngle = 137.508f;
  std::array<Vec3, kRays> fan;
  for (int i = 0; i < kRays; ++i) {
    const float spread = 0.92f * (i + 0.5f) / kRays;
    fan[i] = Vec3(Clock(i * kGoldenAngle) * std::sqrt(spread), std::sqrt(1 - spread));
  }
  return fan;
}();

// Averages each vertex with its neighbours, across seams too, which hides how few rays were cast.
void Soften(Shape& shape, float reach) {
  std::map<std::array<long, 6>, size_t> spots;
  std::vector<size_t> spotOf;
  for (const Shape::Vertex& vertex : shape.vertices) {
    const Vec3 p = vertex.position * (500 / reach), n = vertex.normal * 1.3f;
    const std::array key{std::lround(p.x), std::lround(p.y), std::lround(p.z),
                         std::lround(n.x), std::lround(n.y), std::lround(n.z)};
    spotOf.push_back(spots.try_emplace(key, spots.size()).first->second);
  }
  std::vector<Vec2> sums(spots.size(), Vec2(0));
  for (const Shape::Triangle& triangle : shape.triangles) {
    for (uint32_t to : triangle.corners) {
      for (uint32_t from : triangle.corners) {
        const float apart = glm::distance(shape.vertices[from].position, shape.vertices[to].position);
        sums[spotOf[to]] += Vec2(shape.vertices[from].openness, 1) * std::max(0.0f, 1 - apart / reach);
      }
    }
  }
  for (size_t i = 0; i < spotOf.size(); ++i) {
    if (const Vec2 sum = sums[spotOf[i]]; sum.y > 0) shape.vertices[i].openness = sum.x / sum.y;
  }
}

}  // namespace

Occluder::Occluder(const Shape& blockers, float reach) : reach_(reach) {
  for (const Shape::Triangle& triangle : blockers.triangles) {
    const auto corner = [&](int i) { return blockers.vertices[triangle.corners[i]].position; };
    faces_.push_back({corner(0), corner(1) - corner(0), corner(2) - corner(0)});
  }
  if (!faces_.empty()) Build(0, static_cast<uint32_t>(faces_.size()));
}

void Occluder::Build(uint32_t first, uint32_t count) {
  const auto begin = faces_.begin() + first, end = begin + count;
  Bounds bounds, centers;
  for (auto face = begin; face != end; ++face) {
    for (Vec3 edge : {Vec3(0), face->firstEdge, face->secondEdge}) bounds.Include(face->corner + edge);
    centers.Include(face->Center());
  }
  const size_t index = tree_.size();
  tree_.push_back({bounds, first, count});
  if (count <= kFacesPerLeaf) return;

  const Vec3 size = centers.Size();
  const int axis = size.x > size.y && size.x > size.z ? 0 : size.y > size.z ? 1 : 2;
  std::ranges::nth_element(begin, begin + count / 2, end, {}, [axis](const Face& face) { return face.Center()[axis]; });
  Build(first, count / 2);
  tree_[index] = {bounds, static_cast<uint32_t>(tree_.size()), 0};
  Build(first + count / 2, count - count / 2);
}

float Occluder::NearestHit(Vec3 origin, Vec3 direction) const {
  const Vec3 inverse = 1.0f / direction;
  float nearest = reach_;
  std::array<uint32_t, 64> pending;
  size_t pendingCount = 0;
  pending[pendingCount++] = 0;
  while (pendingCount > 0) {
    const uint32_t index = pending[--pendingCount];
    const Branch& branch = tree_[index];
    const Vec3 a = (branch.bounds.min - origin) * inverse, b = (branch.bounds.max - origin) * inverse;
    const Vec3 enter = glm::min(a, b), leave = glm::max(a, b);
    if (std::max({enter.x, enter.y, enter.z, 0.0f}) > std::min({leave.x, leave.y, leave.z, nearest})) continue;
    if (branch.count == 0) {
      pending[pendingCount++] = index + 1;
      pending[pendingCount++] = branch.first;
    }
    for (uint32_t i = 0; i < branch.count; ++i) {
      const Face& face = faces_[branch.first + i];
      const Vec3 offset = origin - face.corner;
      const Vec3 p = glm::cross(direction, face.secondEdge), q = glm::cross(offset, face.firstEdge);
      const float scale = 1 / glm::dot(face.firstEdge, p);
      const float u = glm::dot(offset, p) * scale, v = glm::dot(direction, q) * scale;
      const float distance = glm::dot(face.secondEdge, q) * scale;
      if (u >= 0 && v >= 0 && u + v <= 1 && distance > 0 && distance < nearest) nearest = distance;
    }
  }
  return nearest;
}

float Occluder::Openness(Vec3 point, Vec3 normal) const {
  const Quat toSurface(kForward, normal);
  const Vec3 origin = point + normal * (reach_ * 0.03f);
  float open = 0;
  for (Vec3 ray : kFan) open += NearestHit(origin, toSurface * ray) / reach_;
  return std::max(open / kRays, kDarkest);
}

void Occluder::Shade(Shape& shape, const Mat4& placement) const {
  if (tree_.empty()) return;
  for (Shape::Vertex& vertex : shape.vertices) {
    vertex.openness =
        Openness(TransformPoint(placement, vertex.position), glm::normalize(TransformVector(placement, vertex.normal)));
  }
  Soften(shape, reach_);
}

}  // namespace bawl::art
