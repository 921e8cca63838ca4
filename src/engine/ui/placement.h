// Where a rectangle lies in its parent's. Anchors are fractions of the parent, from (0, 0) at its bottom left; the
// rectangle is as big as the span between them plus `size`, and its pivot is `position` away from the same point of
// that span.
#pragma once

#include "engine/math.h"

namespace bawl {

// clang-format off
inline const Vec2 kTopLeft{0, 1},       kTopCenter{0.5f, 1},    kTopRight{1, 1},
                  kMiddleLeft{0, 0.5f}, kCenter{0.5f, 0.5f},    kMiddleRight{1, 0.5f},
                  kBottomLeft{0, 0},    kBottomCenter{0.5f, 0}, kBottomRight{1, 0};
// clang-format on

// Rectangles that only touch do not overlap.
inline bool Overlaps(const Rect& a, const Rect& b) {
  return glm::all(glm::lessThan(a.min, b.max)) && glm::all(glm::lessThan(b.min, a.max));
}

// Room along the four edges of a rectangle.
struct Padding {
  float left = 0, bottom = 0, right = 0, top = 0;

  static Padding All(float room) { return {room, room, room, room}; }
  Vec2 Total() const { return {left + right, bottom + top}; }
  Rect Inside(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }
};

struct Placement {
  Vec2 anchorMin = kCenter;
  Vec2 anchorMax = kCenter;
  Vec2 pivot = kCenter;
  Vec2 position{0};
  Vec2 size{100};

  // The same place, with the point it turns, scales and grows about moved to `point`.
  Placement PivotedAt(Vec2 point) const {
    return {anchorMin, anchorMax, point, position + (point - pivot) * size, size};
  }
};

// Of that size, with its centre `position` away from one point of the parent.
inline Placement At(Vec2 anchor, Vec2 position, Vec2 size) { return {anchor, anchor, kCenter, position, size}; }
inline Placement At(Vec2 position, Vec2 size) { return At(kCenter, position, size); }

// The same for a square.
inline Placement At(Vec2 anchor, Vec2 position, float side) { return At(anchor, position, Vec2(side)); }
inline Placement At(Vec2 position, float side) { return At(position, Vec2(side)); }

// Stretched between two anchors, less the padding.
inline Placement Between(Vec2 anchorMin, Vec2 anchorMax, Padding padding = {}) {
  const Vec2 shift(padding.left - padding.right, padding.bottom - padding.top);
  return {anchorMin, anchorMax, kCenter, shift * 0.5f, -padding.Total()};
}

// Stretched over the whole parent, less the padding.
inline Placement Fill(Padding padding) { return Between(kBottomLeft, kTopRight, padding); }
inline Placement Fill(float inset = 0) { return Fill(Padding::All(inset)); }

}  // namespace bawl
