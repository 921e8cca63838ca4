// A smooth curve through waypoints, travelled at an even pace.
#pragma once

#include <span>
#include <vector>

#include "engine/math.h"

namespace bawl {

class Spline {
 public:
  // There must be at least one waypoint.
  explicit Spline(std::span<const Vec3> waypoints);

  // The point that share of the way along, from 0 to 1.
  Vec3 At(float share) const;
  // Where the curve is heading there; not of unit length.
  Vec3 HeadingAt(float share) const;
  float Length() const { return distances.back(); }

 private:
  std::vector<Vec3> points;
  std::vector<float> distances;
};

}  // namespace bawl
