// The engine's maths. Space is left-handed: x right, y up, z forward. Angles are degrees unless a name says otherwise.
#pragma once

#include <algorithm>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <optional>

namespace bawl {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

// Red, green, blue and alpha from 0 to 1, as they look on screen.
using Color = glm::vec4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
// What the engine takes for zero when it compares floats.
inline constexpr float kEpsilon = 1e-6f;
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};
inline const Color kWhite{1, 1, 1, 1};

// The colour written as 0xRRGGBB.
inline Color Rgb(uint32_t hex, float alpha = 1) {
  return {(hex >> 16 & 255) / 255.0f, (hex >> 8 & 255) / 255.0f, (hex & 255) / 255.0f, alpha};
}

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// The rotation that turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
// Its inverse, each angle within -180..180.
Vec3 ToEuler(Quat rotation);
// The rotation that points z along `forward`; no rotation when `forward` is zero.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) { return matrix * Vec4(point, 1); }
inline Vec3 TransformVector(const Mat4& matrix, Vec3 vector) { return matrix * Vec4(vector, 0); }

struct Ray {
  Vec3 origin;
  Vec3 direction{0, 0, 1};  // Of unit length.

  Vec3 At(float distance) const { return origin + direction * distance; }
};

// An axis-aligned box; empty until it is given a point.
struct Bounds {
  Vec3 min{kInfinity};
  Vec3 max{-kInfinity};

  bool IsEmpty() const { return min.x > max.x; }
  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }
  void Include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  void Include(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
  }
  // Edges included.
  bool Contains(Vec3 point) const {
    return glm::all(glm::greaterThanEqual(point, min)) && glm::all(glm::lessThanEqual(point, max));
  }
  // The box around this one after it is transformed.
  Bounds Transformed(const Mat4& matrix) const;
};

// The points p where dot(normal, p) == distance.
struct Plane {
  Vec3 normal{kUp};  // Of unit length.
  float distance = 0;

  static Plane Through(Vec3 point, Vec3 normal) { return {normal, glm::dot(normal, point)}; }
  // How far along the ray it meets the plane, which may be behind the ray's origin; nothing when the ray runs
  // parallel to it.
  std::optional<float> Raycast(const Ray& ray) const;
};

// An axis-aligned rectangle, with y up.
struct Rect {
  Vec2 min;
  Vec2 max;

  Vec2 Center() const { return (min + max) * 0.5f; }
  Vec2 Size() const { return max - min; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.y >= min.y && point.x <= max.x && point.y <= max.y;
  }
  bool operator==(const Rect&) const = default;
};

}  // namespace bawl
