/*
 * Conversions between angles, rotations and matrices, with the cases where directions line up or a
 * ray misses handled apart.
 */
#include "engine/math.h"

namespace bawl {

// The rightmost turn acts first: about z, then x, then y. ToEuler undoes exactly this order, so
// change them together.
Quat FromEuler(Vec3 degrees) {
  const Vec3 radians = glm::radians(degrees);
  return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const Mat3 m = glm::mat3_cast(rotation);
  // Rounding can push the sine just past 1, where asin gives no number.
  const float sinX = std::clamp(-m[2].y, -1.0f, 1.0f);
  // Looking straight up or down, y and z turn about the same axis: give it all to y.
  if (std::abs(sinX) > 0.99999f) return glm::degrees(Vec3(std::asin(sinX), std::atan2(-m[0].z, m[0].x), 0));
  return glm::degrees(Vec3(std::asin(sinX), std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y)));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  constexpr float kTiny = 1e-12f;
  if (glm::dot(forward, forward) < kTiny) return kNoRotation;
  const Vec3 z = glm::normalize(forward);
  const Vec3 side = glm::cross(up, z);
  // With `up` along `forward` the cross product has no length to normalize, so kRight stands in.
  const Vec3 x = glm::dot(side, side) < kTiny ? kRight : glm::normalize(side);
  return glm::normalize(glm::quat_cast(Mat3(x, glm::cross(z, x), z)));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const Mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  if (IsEmpty()) return {};
  const Vec3 center = TransformPoint(matrix, Center());
  const Vec3 half = Size() * 0.5f;
  // Absolute values give the farthest reach on each axis whatever the signs. Half sizes of 1,
  // turned 45 degrees about z, reach 0.707 + 0.707 = 1.414 along x.
  const Vec3 reach =
      glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y + glm::abs(Vec3(matrix[2])) * half.z;
  return {center - reach, center + reach};
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
  const float facing = glm::dot(normal, ray.direction);
  // A ray along the plane has no single crossing. Otherwise the result counts lengths of
  // `direction`, negative when the plane lies behind: from a height of 5 straight down to a floor
  // at 0 it is (0 - 5) / -1 = 5.
  if (std::abs(facing) < kEpsilon) return std::nullopt;
  return (distance - glm::dot(normal, ray.origin)) / facing;
}

}  // namespace bawl
