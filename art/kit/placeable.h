// The words for putting a thing somewhere, shared by shapes and clay. Each returns a changed copy, and they apply in
// reading order: `Box(size).Turn(0, 45, 0).At(2, 0, 0)` turns the box on the spot and then moves it.
#pragma once

#include "engine/math.h"

namespace bawl::art {

template <typename Self>
class Placeable {
 public:
  [[nodiscard]] Self At(Vec3 offset) const { return By(offset, kNoRotation, Vec3(1)); }
  [[nodiscard]] Self At(float x, float y, float z) const { return At({x, y, z}); }
  // Degrees about the origin: z first, then x, then y. Positive x tips the top forward, positive y turns forward to
  // the right, positive z tips the top to the left.
  [[nodiscard]] Self Turn(Vec3 degrees) const { return By(Vec3(0), FromEuler(degrees), Vec3(1)); }
  [[nodiscard]] Self Turn(float x, float y, float z) const { return Turn({x, y, z}); }
  // Turns the thing so that what pointed forward (+z) points along `direction`.
  [[nodiscard]] Self Facing(Vec3 direction) const { return By(Vec3(0), LookRotation(direction), Vec3(1)); }
  // Turns the thing so that what pointed up points along `direction`.
  [[nodiscard]] Self Along(Vec3 direction) const { return By(Vec3(0), Quat(kUp, glm::normalize(direction)), Vec3(1)); }
  [[nodiscard]] Self Scale(float x, float y, float z) const { return By(Vec3(0), kNoRotation, {x, y, z}); }
  [[nodiscard]] Self Scale(float factor) const { return Scale(factor, factor, factor); }
  [[nodiscard]] Self Mirrored() const { return Scale(-1, 1, 1); }

 private:
  Self By(Vec3 offset, Quat rotation, Vec3 scale) const {
    return static_cast<const Self&>(*this).Transformed(Compose(offset, rotation, scale));
  }
};

}  // namespace bawl::art
