// The helpers of TolvaneUtils for numbers and geometry that nothing calls yet.
#pragma once

#include "engine/math.h"
#include "engine/random.h"

namespace bawl::TolvaneUtils {

inline int MathMod(int a, int b) { return (a + std::abs(a * b)) % b; }
inline float Remap(float value, float from1, float to1, float from2, float to2) {
  return from2 + (value - from1) / (to1 - from1) * (to2 - from2);
}
// Halves go to the even neighbour.
inline Vec2 RoundVector(Vec2 vector) { return {std::nearbyint(vector.x), std::nearbyint(vector.y)}; }
// These round down, and `decimals` is a scale such as 100.
inline float RoundFloatDecimals(float r, float decimals) { return std::floor(r * decimals) / decimals; }
inline Vec2 RoundVector2(Vec2 vector, float decimals) { return glm::floor(vector * decimals) / decimals; }
inline Vec3 RoundVector3(Vec3 vector, float decimals) { return glm::floor(vector * decimals) / decimals; }
inline bool Lotery(float percentage, Random& random) { return random.Range(0.0f, 100.0f) <= percentage; }
inline float FloatDistance(float a, float b) { return std::abs(a - b); }
inline float DistanceLerp(Vec3 a, Vec3 b, float step) { return glm::distance(a, b) / step; }
inline float InverseLerp(Vec3 a, Vec3 b, Vec3 value) { return glm::dot(value - a, b - a) / glm::dot(b - a, b - a); }
inline float Eerp(float a, float b, float t) { return std::pow(a, 1 - t) * std::pow(b, t); }

// 1 when turning clockwise about y is no longer than the other way, else -1; 0 when there is nothing to turn.
int GetRotateDirection(Quat from, Quat to);
inline Quat ClampRotation(Quat rot, Vec3 clamp) { return FromEuler(glm::clamp(ToEuler(rot), -clamp, clamp)); }
inline Vec3 SimplifyEuler(Vec3 euler) { return euler - 360.0f * Vec3(glm::greaterThan(euler, Vec3(180))); }
inline Vec3 FindPointInRadius(Vec3 center, float radius, float t) {
  return center + FromEuler({0, 0, t}) * kRight * radius;
}
Vec2 GetProjectionPointRay(Vec2 point, Vec2 origin, Vec2 end);
Vec2 GetProjectionPointSegment(Vec2 point, Vec2 origin, Vec2 end);
inline bool IsLeft(Vec2 a, Vec2 b) { return a.y * b.x - a.x * b.y < 0; }

// Throwing under gravity; these angles are radians.
Vec3 CalculateVelocityToPosition(Vec3 source, Vec3 target, float angle);
Vec3 CalculatePositionAtTime(Vec3 initialVelocity, float time);
Vec3 CalculateVelocityAtTime(Vec3 initialVelocity, float time, float angle);

}  // namespace bawl::TolvaneUtils
