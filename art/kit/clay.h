// Clay is a soft form described by the distance to its surface, so lumps of it melt into one another. Use it for what
// is organic (bodies, cushions, hills), and turn it into triangles with Wrap or Sculpt. It also marks out regions for
// Shape::PaintWhere and Shape::Without.
//
//   Shape snowman = Wrap(clay::Ball({0, .3f, 0}, .3f).Blend(clay::Ball({0, .7f, 0}, .2f), .05f));
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "art/kit/placeable.h"

namespace bawl::art {

class Clay : public Placeable<Clay> {
 public:
  using Distance = std::function<float(Vec3)>;

  // No clay at all, to blend lumps into.
  Clay();
  // `distance` is negative inside, and the whole form lies within `bounds`.
  Clay(Distance distance, Bounds bounds);

  float operator()(Vec3 point) const { return (*distance_)(point); }
  Vec3 Normal(Vec3 point, float step) const;
  const Bounds& bounds() const { return bounds_; }

  // `softness` is the width of the fillet where the two forms meet.
  [[nodiscard]] Clay Blend(const Clay& other, float softness = 0) const;
  [[nodiscard]] Clay Cut(const Clay& other, float softness = 0) const;
  [[nodiscard]] Clay Within(const Clay& other, float softness = 0) const;
  // This and its mirror image in x.
  [[nodiscard]] Clay Paired(float softness = 0) const { return Blend(Mirrored(), softness); }
  [[nodiscard]] Clay Grown(float amount) const;
  // Everything that is not this: only of use as a region.
  [[nodiscard]] Clay Outside() const;
  [[nodiscard]] Clay Transformed(const Mat4& matrix) const;

 private:
  std::shared_ptr<const Distance> distance_;
  Bounds bounds_;
};

namespace clay {

Clay Ball(Vec3 center, float radius);
Clay Egg(Vec3 center, Vec3 radii);
// A tapered sausage from one point to another.
Clay Limb(Vec3 from, Vec3 to, float fromRadius, float toRadius);
Clay Box(Vec3 center, Vec3 size, float rounding = 0);
// A ring lying flat around the origin.
Clay Ring(float radius, float thickness);

// Endless regions: all that is above or below a height, on the side of a plane that `normal` points to, or in every
// other band of `width` along `direction`.
Clay Above(float height);
Clay Below(float height);
Clay Beyond(Vec3 point, Vec3 normal);
Clay Stripes(Vec3 direction, float width, float offset = 0);

}  // namespace clay
}  // namespace bawl::art
