#include "engine/render/view.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace bawl {

View View::OfPixels(Vec2 size) {
  // Deep enough that a picture turned about x or y is not cut off.
  constexpr float kDepth = 10000;
  return {.projection = glm::orthoLH_NO(0.0f, size.x, 0.0f, size.y, -kDepth, kDepth), .size = size};
}

bool IsInView(const Bounds& bounds, const Mat4& worldToClip) {
  if (bounds.IsEmpty()) return false;
  const Mat4 rows = glm::transpose(worldToClip);
  const Vec4 center(bounds.Center(), 1);
  const Vec3 extent = bounds.Size() * 0.5f;
  for (int axis = 0; axis < 3; ++axis) {
    for (const float side : {-1.0f, 1.0f}) {
      const Vec4 plane = rows[3] + side * rows[axis];
      if (glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), extent) < 0) return false;
    }
  }
  return true;
}

}  // namespace bawl
