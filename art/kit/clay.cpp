/*
 * Builds soft forms as functions that give the distance from a point to a surface, negative
 * inside. The shapes in `clay` make such functions, and the methods of Clay wrap them in new ones,
 * so a query at one point runs down through the whole tree of forms. Bounds are worked out
 * alongside, when a form is made. Blend and Within both rest on SoftMin, and Cut rests on Within.
 */
#include "art/kit/clay.h"

#include <cmath>

namespace bawl::art {
namespace {

// Stands for "no surface near", and also limits the endless regions, so models must stay well
// within 1000 units.
constexpr float kFar = 1e3f;
const Bounds kEverywhere{Vec3(-kFar), Vec3(kFar)};

float SoftMin(float a, float b, float softness) {
  // This also catches a softness of 0, so the division below is never by zero.
  if (std::abs(a - b) >= softness) return std::min(a, b);
  const float share = 0.5f + 0.5f * (b - a) / softness;
  // The dip is deepest where both distances are equal: with a = b = 0 and a softness of .1 the
  // result is -.025, a quarter of the softness. Blend takes its margin from this.
  return glm::mix(b, a, share) - softness * share * (1 - share);
}

Bounds Padded(Bounds bounds, float margin) { return {bounds.min - margin, bounds.max + margin}; }

}  // namespace

Clay::Clay() : Clay([](Vec3) { return kFar; }, {}) {}

// The function is shared and constant, so copying a Clay is cheap, and the combined forms can hold
// their parts by value.
Clay::Clay(Distance distance, Bounds bounds)
    : distance_(std::make_shared<const Distance>(std::move(distance))), bounds_(bounds) {}

Vec3 Clay::Normal(Vec3 point, float step) const {
  Vec3 slope(0);
  // The four corners sum to zero, so a constant distance cancels out and the slope remains, with
  // four samples where central differences take six.
  for (Vec3 corner : {Vec3(1, -1, -1), Vec3(-1, -1, 1), Vec3(-1, 1, -1), Vec3(1, 1, 1)}) {
    slope += corner * (*this)(point + corner * step);
  }
  const float length = glm::length(slope);
  // Where the distance does not change, as in an empty Clay, there is no direction to normalise.
  return length > 0 ? slope / length : kUp;
}

Clay Clay::Blend(const Clay& other, float softness) const {
  Bounds both = bounds_;
  both.Include(Padded(other.bounds_, softness / 4));
  return {[a = *this, other, softness](Vec3 p) { return SoftMin(a(p), other(p), softness); }, both};
}

Clay Clay::Cut(const Clay& other, float softness) const { return Within(other.Outside(), softness); }

Clay Clay::Within(const Clay& other, float softness) const {
  // Negating both inputs and the result turns the soft minimum into a soft maximum, which is an
  // intersection. If the boxes do not meet, the resulting min lies above its max.
  return {[a = *this, other, softness](Vec3 p) { return -SoftMin(-a(p), -other(p), softness); },
          {glm::max(bounds_.min, other.bounds_.min), glm::min(bounds_.max, other.bounds_.max)}};
}

Clay Clay::Grown(float amount) const {
  return {[a = *this, amount](Vec3 p) { return a(p) - amount; }, Padded(bounds_, amount)};
}

Clay Clay::Outside() const {
  return {[a = *this](Vec3 p) { return -a(p); }, kEverywhere};
}

Clay Clay::Transformed(const Mat4& matrix) const {
  // Under an uneven scale distances are no longer true; the smallest factor keeps them from being overstated.
  const float scale = std::min({glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])});
  // The point is taken back into the form's own space, so the matrix must be invertible.
  return {[a = *this, back = glm::inverse(matrix), scale](Vec3 p) { return a(TransformPoint(back, p)) * scale; },
          bounds_.Transformed(matrix)};
}

namespace clay {

Clay Ball(Vec3 center, float radius) {
  return {[=](Vec3 p) { return glm::distance(p, center) - radius; }, {center - radius, center + radius}};
}

Clay Egg(Vec3 center, Vec3 radii) {
  return {[=](Vec3 p) {
            const Vec3 scaled = (p - center) / radii;
            const float reach = glm::length(scaled), slope = glm::length(scaled / radii);
            // Near the centre the slope vanishes, and the guard avoids dividing by it. For radii
            // (2, 1, 1) and a point 4 along x: reach 2, slope 1, distance 2.
            return slope < 1e-6f ? -radii.x : reach * (reach - 1) / slope;
          },
          {center - radii, center + radii}};
}

Clay Limb(Vec3 from, Vec3 to, float fromRadius, float toRadius) {
  return {[=, axis = to - from](Vec3 p) {
            // `from` and `to` must differ, or this divides zero by zero.
            const float along = Clamp01(glm::dot(p - from, axis) / glm::dot(axis, axis));
            return glm::length(p - from - axis * along) - glm::mix(fromRadius, toRadius, along);
          },
          {glm::min(from - fromRadius, to - toRadius), glm::max(from + fromRadius, to + toRadius)}};
}

Clay Box(Vec3 center, Vec3 size, float rounding) {
  return {[=](Vec3 p) {
            // Measured from a core shrunk by `rounding`. For a side of 2 rounded by .1, the middle
            // of a face gives .1, and taking off the rounding leaves 0.
            const Vec3 past = glm::abs(p - center) - size / 2.0f + rounding;
            return glm::length(glm::max(past, 0.0f)) + std::min(std::max({past.x, past.y, past.z}), 0.0f) - rounding;
          },
          {center - size / 2.0f, center + size / 2.0f}};
}

Clay Ring(float radius, float thickness) {
  const Vec3 reach(radius + thickness, thickness, radius + thickness);
  return {[=](Vec3 p) { return std::hypot(std::hypot(p.x, p.z) - radius, p.y) - thickness; }, {-reach, reach}};
}

Clay Above(float height) { return Beyond({0, height, 0}, kUp); }
Clay Below(float height) { return Beyond({0, height, 0}, -kUp); }

Clay Beyond(Vec3 point, Vec3 normal) {
  return {[point, unit = glm::normalize(normal)](Vec3 p) { return glm::dot(point - p, unit); }, kEverywhere};
}

Clay Stripes(Vec3 direction, float width, float offset) {
  return {[=, unit = glm::normalize(direction)](Vec3 p) {
            // The first band inside runs from `offset` to `offset + width`, the next is outside,
            // and so on. The factor width / pi keeps the slope at 1 or less, so distances are not
            // overstated.
            return -std::sin((glm::dot(p, unit) - offset) / width * kPi) * width / kPi;
          },
          kEverywhere};
}

}  // namespace clay
}  // namespace bawl::art
