/*
 * Makes round shapes in two ways. Most build a profile of points with normals, from the bottom
 * outwards and up, and spin it around the y axis; that order is what makes them face outwards.
 * Hoses and rods instead string hoops along a path, each set square to it, and close the ends with
 * hoops that shrink to nothing.
 */
#include <cmath>

#include "art/kit/grid.h"
#include "art/kit/shapes.h"

namespace bawl::art {
namespace {

// A point as {distance from the axis, height} and its normal in the same plane. Two points in one
// place with different normals make a sharp crease.
struct ProfilePoint {
  Vec2 position;
  Vec2 normal;
};
using Profile = std::vector<ProfilePoint>;

Shape Spin(const Profile& profile, int sides) {
  const int rows = static_cast<int>(profile.size()) - 1;
  return Grid(sides, rows, [&](int column, int row) {
    // The last column wraps to the first one's angle, so the seam closes exactly, while its u
    // still reaches 1.
    const Vec3 out = Compass(-360 * Share(column % sides, sides));
    const auto& [position, normal] = profile[row];
    return Shape::Vertex{.position = out * position.x + kUp * position.y,
                         .normal = out * normal.x + kUp * normal.y,
                         .uv = {Share(column, sides), Share(row, rows)}};
  });
}

// Appends part of a circle. Angles are as for Clock, so a profile runs from 180 at the bottom to 0 at the top.
void AddArc(Profile& profile, Vec2 center, float radius, float from, float to, int steps) {
  // Both ends are included, so 2 steps add three points. With a radius of 0 they share one place
  // and only the normals turn.
  for (int i = 0; i <= steps; ++i) {
    const Vec2 normal = Clock(glm::mix(from, to, Share(i, steps)));
    profile.push_back({center + normal * radius, normal});
  }
}

// The direction of travel turned clockwise: going up faces away from the axis, and going inwards
// faces up.
Vec2 Outward(Vec2 from, Vec2 to) { return glm::normalize(Vec2(to.y - from.y, from.x - to.x)); }

float RadiusAt(const std::vector<float>& radii, float share) {
  const int last = static_cast<int>(radii.size()) - 1;
  // Stops at the last span, so that a share of 1 falls at its end, t = 1. A single radius makes
  // `rise` 0 and gives a constant.
  const int index = std::min(static_cast<int>(share * last), std::max(last - 1, 0));
  const auto radius = [&](int offset) { return radii[std::clamp(index + offset, 0, last)]; };
  const float t = share * last - index, rise = radius(1) - radius(0);
  const float leaving = index > 0 ? (radius(1) - radius(-1)) / 2 : rise;
  const float arriving = index + 1 < last ? (radius(2) - radius(0)) / 2 : rise;
  // A cubic that meets both radii with the slopes `leaving` and `arriving`, so spans join
  // smoothly. Radii {1, 3, 1} at a share of 0.25 give t = 0.5 and 1 + 1 + 0.25 = 2.25, where a
  // straight line would give 2.
  return radius(0) + rise * t * t * (3 - 2 * t) + t * (1 - t) * ((1 - t) * leaving - t * arriving);
}

}  // namespace

Shape Lathe(const Outline& profile, int smoothing, int sides) {
  constexpr float kCreaseCosine = 0.7f;
  Outline points = profile;
  points.erase(std::unique(points.begin(), points.end()), points.end());
  points = Rounded(points, smoothing, false);

  Profile withNormals;
  float widest = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    const Vec2 after = i + 1 < points.size() ? Outward(points[i], points[i + 1]) : Outward(points[i - 1], points[i]);
    const Vec2 before = i > 0 ? Outward(points[i - 1], points[i]) : after;
    // Without smoothing, a turn of more than about 46 degrees becomes a crease. With it, only one
    // of more than about 134 degrees does, so a right angle is shaded as a curve.
    if (glm::dot(before, after) < (smoothing == 0 ? kCreaseCosine : -kCreaseCosine)) {
      withNormals.insert(withNormals.end(), {{points[i], before}, {points[i], after}});
    } else {
      withNormals.push_back({points[i], glm::normalize(before + after)});
    }
    widest = std::max(widest, points[i].x);
  }
  return Spin(withNormals, sides > 0 ? sides : Detail::Sides(widest));
}

Shape Ball(float radius) {
  const int sides = Detail::Sides(radius);
  Profile profile;
  // Half a circle takes about half the sides, which keeps the faces roughly square.
  AddArc(profile, Vec2(0), radius, 180, 0, std::max(4, sides / 2 + 1));
  return Spin(profile, sides);
}

Shape Egg(Vec3 radii) {
  const float longest = std::max({radii.x, radii.y, radii.z});
  return Ball(longest).Scale(radii.x / longest, radii.y / longest, radii.z / longest);
}

Shape Cylinder(float radius, float height, float rounding) { return Cone(radius, radius, height, rounding); }

Shape Cone(float bottomRadius, float topRadius, float height, float rounding) {
  const float widest = std::max(bottomRadius, topRadius);
  if (rounding < 0) rounding = std::min(widest * 0.15f, height * 0.3f);
  rounding = std::min({rounding, height / 2, widest});
  // With no rounding, each arc is two points in one place, one with the flat end's normal and one
  // with the side's, so the edge is sharp.
  const int steps = rounding > 0 ? Detail::Scaled(rounding > 0.04f ? 3 : 2, 1) : 1;
  // An end narrower than the rounding has its arc centred on the axis, which turns it into a round
  // tip.
  const Vec2 low(std::max(bottomRadius - rounding, 0.0f), rounding);
  const Vec2 high(std::max(topRadius - rounding, 0.0f), height - rounding);
  // The angle at which the side faces: 90 for a cylinder, and 45 for a cone that narrows as fast
  // as it rises.
  const float side = 90 - glm::degrees(std::atan2(low.x - high.x, high.y - low.y));

  Profile profile{{{0, 0}, {0, -1}}};
  AddArc(profile, low, rounding, 180, side, steps);
  // An extra ring halfway up gives the side vertices to carry shading or to bend.
  profile.push_back({(low + high) / 2.0f + Clock(side) * rounding, Clock(side)});
  AddArc(profile, high, rounding, side, 0, steps);
  if (high.x > 0.15f) profile.push_back({{high.x * 0.55f, height}, {0, 1}});
  profile.push_back({{0, height}, {0, 1}});
  return Spin(profile, Detail::Sides(widest));
}

Shape Dome(float radius, float height) {
  const int sides = Detail::Sides(radius);
  // The rim appears here facing down and again at the start of the arc facing out, which keeps the
  // edge of the base sharp.
  Profile profile{{{0, 0}, {0, -1}}, {{radius, 0}, {0, -1}}};
  AddArc(profile, Vec2(0), radius, 90, 0, sides / 4 + 2);
  return Spin(profile, sides).Scale(1, height / radius, 1);
}

Shape Ring(float radius, float thickness) {
  Profile profile;
  // A full turn that starts at the inner side and passes the bottom first, the same way round as
  // the other profiles.
  AddArc(profile, {radius, 0}, thickness, 270, -90, Detail::Sides(thickness));
  return Spin(profile, Detail::Sides(radius + thickness) * 5 / 4);
}

Shape Rod(Vec3 from, Vec3 to, float radius, float toRadius) {
  return Tube({from, (from + to) / 2.0f, to}, {radius, toRadius < 0 ? radius : toRadius});
}

Shape Tube(const Path& path, float radius) { return Tube(path, std::vector{radius}); }

Shape Tube(const Path& path, const std::vector<float>& radii) {
  struct Hoop {
    Vec3 center, along, across;
    float radius;
    float tilt;  // The sine of the normals' lean along the path.
  };
  const int last = static_cast<int>(path.size()) - 1;
  const int sides = Detail::Sides(std::ranges::max(radii)), capSteps = std::max(2, sides / 4);

  std::vector<Hoop> hoops;
  // Any start will do that is not nearly parallel to the path, since removing the part along the
  // path must leave something to normalise. The path needs at least two points, and the first two
  // must differ.
  Vec3 across = std::abs(glm::normalize(path[1] - path[0]).z) < 0.9f ? kForward : kRight;
  for (int i = 0; i <= last; ++i) {
    const int before = std::max(i - 1, 0), after = std::min(i + 1, last);
    const Vec3 along = glm::normalize(path[after] - path[before]);
    // Carrying the previous hoop's direction forward keeps the tube from twisting.
    across = glm::normalize(across - along * glm::dot(across, along));
    const float radius = RadiusAt(radii, Share(i, last));
    const float narrowing = RadiusAt(radii, Share(before, last)) - RadiusAt(radii, Share(after, last));
    const auto addCap = [&](int step) {
      // Negative steps lie behind the path's point and positive ones ahead. The caps add their
      // radius to the length: a rod of length 1 and radius 0.1 measures 1.2.
      const Vec2 round = Clock(90 * Share(step, capSteps));
      hoops.push_back({path[i] + along * (radius * round.x), along, across, radius * round.y, round.x});
    };
    // The start cap's hoops go before the first point's and the end cap's after the last, so the
    // hoops stay in order along the tube.
    for (int step = -capSteps; i == 0 && step < 0; ++step) addCap(step);
    // Normals lean forward where the tube narrows: losing 0.1 of radius over a distance of 0.1 is
    // 45 degrees, a tilt of 0.707.
    const float tilt = std::sin(std::atan2(narrowing, glm::distance(path[before], path[after])));
    hoops.push_back({path[i], along, across, radius, tilt});
    for (int step = 1; i == last && step <= capSteps; ++step) addCap(step);
  }

  const int rows = static_cast<int>(hoops.size()) - 1;
  return Grid(sides, rows, [&](int column, int row) {
    const Hoop& hoop = hoops[row];
    const Vec2 round = Clock(360 * Share(column % sides, sides));
    const Vec3 out = hoop.across * round.y + glm::cross(hoop.along, hoop.across) * round.x;
    // `out` is square to the path, so these two shares give a normal of length 1. The max guards
    // the root against rounding at the tips, where the tilt is 1.
    return Shape::Vertex{.position = hoop.center + out * hoop.radius,
                         .normal = out * std::sqrt(std::max(0.0f, 1 - hoop.tilt * hoop.tilt)) + hoop.along * hoop.tilt,
                         .uv = {Share(column, sides), Share(row, rows)}};
  });
}

}  // namespace bawl::art
