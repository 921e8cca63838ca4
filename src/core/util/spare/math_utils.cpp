/*
 * Helpers for turning, projecting points onto lines and throwing along an arc under gravity.
 */
#include "core/util/spare/math_utils.h"

#include "engine/physics/physics.h"

namespace bawl::TolvaneUtils {
namespace {

float ShareAlong(Vec2 point, Vec2 origin, Vec2 end) { return InverseLerp({origin, 0}, {end, 0}, {point, 0}); }

}  // namespace

int GetRotateDirection(Quat from, Quat to) {
  // The remainder brings the turn into 0 to 360: from 350 to 10 degrees is 20, so 1; from 90 to 0
  // is 270, so -1. Exactly 180 gives 1.
  const float clockwise = glm::mod(ToEuler(to).y - ToEuler(from).y, 360.0f);
  return clockwise == 0 ? 0 : clockwise <= 180 ? 1 : -1;
}

Vec2 GetProjectionPointRay(Vec2 point, Vec2 origin, Vec2 end) {
  return glm::mix(origin, end, ShareAlong(point, origin, end));
}

Vec2 GetProjectionPointSegment(Vec2 point, Vec2 origin, Vec2 end) {
  return glm::mix(origin, end, Clamp01(ShareAlong(point, origin, end)));
}

// `angle` is the elevation in radians. The speed solves the arc through the target: at 45 degrees
// over 10 level units, its square is 10 times gravity's strength.
Vec3 CalculateVelocityToPosition(Vec3 source, Vec3 target, float angle) {
  const Vec3 offset = target - source;
  const float distance = std::hypot(offset.x, offset.z);
  const Vec3 direction(offset.x, distance * std::tan(angle), offset.z);
  if (glm::length(direction) <= 0.00001f) return Vec3(0);
  const float squaredSpeed =
      -Physics::kGravity * distance * distance / (2 * std::pow(std::cos(angle), 2.0f) * (direction.y - offset.y));
  // A target above the aiming line makes the square negative, and the clamp turns that into zero
  // velocity.
  return glm::normalize(direction) * std::sqrt(std::clamp(squaredSpeed, 0.0f, std::numeric_limits<float>::max()));
}

// The result is relative to the starting point.
Vec3 CalculatePositionAtTime(Vec3 initialVelocity, float time) {
  return initialVelocity * time + kUp * (Physics::kGravity * time * time / 2);
}

Vec3 CalculateVelocityAtTime(Vec3 initialVelocity, float time, float angle) {
  return initialVelocity * Vec3(std::cos(angle), std::sin(angle), std::cos(angle)) + kUp * (Physics::kGravity * time);
}

}  // namespace bawl::TolvaneUtils
