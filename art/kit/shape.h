// A shape is painted triangles: the stuff every model is made of. Get one from "art/kit/shapes.h", place and paint it,
// and add shapes together. Shapes are values; every word returns a changed copy.
//
//   Shape stool = Cylinder(.2f, .06f).Paint(kPink).At(0, .3f, 0) + Rod({.1f, .3f, 0}, {.16f, 0, 0}, .02f).Around(3);
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "art/kit/clay.h"
#include "art/kit/finish.h"

namespace bawl::art {

class Shape : public Placeable<Shape> {
 public:
  struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0};
    Vec3 color{1};
    float openness = 1;  // Baked ambient light: 0 in a crevice, 1 in the open.
    // On a skeleton: the two joints that carry the vertex, and the second one's share.
    std::array<uint8_t, 2> joints{};
    float jointBlend = 0;
  };
  struct Triangle {
    std::array<uint32_t, 3> corners;  // Clockwise seen from outside.
    uint32_t finish = 0;              // An index into `finishes`.
  };

  std::vector<Vertex> vertices;
  std::vector<Triangle> triangles;
  std::vector<Finish> finishes;  // In the order of a renderer's materials. When empty, all is Satin.

  Shape& operator+=(const Shape& other);
  friend Shape operator+(Shape a, const Shape& b) { return std::move(a += b); }

  [[nodiscard]] Shape Paint(Hex color) const;
  // Paints what lies inside the region. Triangles are cut along its edge, so the edge is crisp; a region smaller than
  // a triangle can be missed.
  [[nodiscard]] Shape PaintWhere(const Clay& region, Hex color) const;
  // Blends from one colour at the shape's lowest point to another at its highest.
  [[nodiscard]] Shape Fade(Hex bottom, Hex top) const;
  [[nodiscard]] Shape With(const Finish& finish) const;

  // Cuts away what lies inside the region and leaves the cut open.
  [[nodiscard]] Shape Without(const Clay& region) const;
  // This and its mirror image in x.
  [[nodiscard]] Shape Paired() const { return *this + Mirrored(); }
  // `count` copies evenly around the y axis, or in a row `step` apart and centred on the original.
  [[nodiscard]] Shape Around(int count) const;
  [[nodiscard]] Shape Row(int count, Vec3 step) const;
  // Moved up or down to stand on y = 0.
  [[nodiscard]] Shape Grounded() const { return At(0, -Extent().min.y, 0); }
  [[nodiscard]] Shape InsideOut() const;
  [[nodiscard]] Shape TwoSided() const { return *this + InsideOut(); }
  // Moves every point, to bend, taper or ripple; the normals follow.
  [[nodiscard]] Shape Warp(const std::function<Vec3(Vec3)>& move) const;
  // Texture coordinates from position: u = dot(p, across) + offset.x, v = dot(p, up) + offset.y.
  [[nodiscard]] Shape Projected(Vec3 across, Vec3 up, Vec2 offset = Vec2(0)) const;
  // Reduced to about `triangleCount` triangles.
  [[nodiscard]] Shape Simplified(int triangleCount) const;
  [[nodiscard]] Shape Transformed(const Mat4& matrix) const;

  // The general forms of the above: change every vertex, or those of the part inside a region.
  [[nodiscard]] Shape Each(const std::function<void(Vertex&)>& change) const;
  [[nodiscard]] Shape EachWhere(const Clay& region, const std::function<void(Vertex&)>& change) const;

  [[nodiscard]] Shape Keeping(const std::function<bool(const Triangle&)>& wanted) const;

  Bounds Extent() const;
  // Adds a triangle that faces the way its corners' normals do, unless it has no area.
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
};

}  // namespace bawl::art
