// One look at the world: from where, through which lens, onto how many pixels.
#pragma once

#include "engine/math.h"

namespace bawl {

struct View {
  Mat4 worldToCamera{1};
  Mat4 projection{1};
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  Vec2 size{0};  // Of the screen or the render target, in pixels.

  // The view in which world units are pixels from the bottom left.
  static View OfPixels(Vec2 size);

  Mat4 WorldToClip() const { return projection * worldToCamera; }
};

// Whether any of `bounds` may lie inside the volume that `worldToClip` maps onto the clip cube.
bool IsInView(const Bounds& bounds, const Mat4& worldToClip);

}  // namespace bawl
