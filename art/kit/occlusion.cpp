#include "art/kit/occlusion.h"

#include <cmath>
#include <map>

#include "art/kit/curves.h"

namespace bawl::art {
namespace {

constexpr int kRays = 20;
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

float Openness(Vec3 point, Vec3 normal, const RayCaster& blockers, float reach) {
  const Quat toSurface(kForward, normal);
  const Vec3 origin = point + normal * (reach * 0.03f);
  float open = 0;
  for (Vec3 ray : kFan) {
    const auto hit = blockers.Cast(origin, toSurface * ray, reach);
    open += hit ? hit->distance / reach : 1;
  }
  return std::max(open / kRays, kDarkest);
}

// No ray gets out, and some meet the inside of a surface, as none would from the bottom of a crevice.
bool IsBuried(Vec3 point, Vec3 normal, const RayCaster& solids) {
  constexpr float kClearance = 1e-3f;
  const Quat toSurface(kForward, normal);
  int fromBehind = 0;
  for (Vec3 ray : kFan) {
    const auto hit = solids.Cast(point + normal * kClearance, toSurface * ray);
    if (!hit) return false;
    fromBehind += hit->fromBehind;
  }
  return fromBehind > kRays / 4;
}

}  // namespace

void Occlude(Shape& shape, const Mat4& placement, const RayCaster& blockers, float reach) {
  for (Shape::Vertex& vertex : shape.vertices) {
    const Vec3 normal = glm::normalize(TransformVector(placement, vertex.normal));
    vertex.openness = Openness(TransformPoint(placement, vertex.position), normal, blockers, reach);
  }
  Soften(shape, reach);
}

Shape Hollowed(const Shape& shape, const Shape& solids) {
  const RayCaster everything(shape + solids);
  std::vector<bool> buried;
  for (const Shape::Vertex& vertex : shape.vertices)
    buried.push_back(IsBuried(vertex.position, vertex.normal, everything));
  return shape.Keeping([&](const Shape::Triangle& triangle) {
    if (!std::ranges::all_of(triangle.corners, [&](uint32_t corner) { return buried[corner]; })) return true;
    // Its corners may lie in different lumps, with its middle in the open between them.
    Vec3 middle(0);
    for (uint32_t corner : triangle.corners) middle += shape.vertices[corner].position / 3.0f;
    return !IsBuried(middle, shape.vertices[triangle.corners[0]].normal, everything);
  });
}

}  // namespace bawl::art
