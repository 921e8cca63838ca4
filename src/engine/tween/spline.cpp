/*
 * Samples a Catmull-Rom curve into short straight pieces and records the distance travelled up to
 * each point. Lookups go by distance, not by curve parameter, which is what keeps the pace even.
 */
#include "engine/tween/spline.h"

#include <glm/gtx/spline.hpp>

namespace bawl {
namespace {

constexpr int kStepsPerLeg = 12;
constexpr float kLookAhead = 0.02f;

}  // namespace

Spline::Spline(std::span<const Vec3> waypoints) : points{waypoints.front()}, distances{0} {
  const int last = static_cast<int>(waypoints.size()) - 1;
  // The ends have no outer neighbour, so the end waypoint stands in for it.
  const auto waypoint = [&](int index) { return waypoints[std::clamp(index, 0, last)]; };
  for (int leg = 0; leg < last; ++leg) {
    for (int step = 1; step <= kStepsPerLeg; ++step) {
      const Vec3 point = glm::catmullRom(waypoint(leg - 1), waypoint(leg), waypoint(leg + 1), waypoint(leg + 2),
                                         static_cast<float>(step) / kStepsPerLeg);
      distances.push_back(distances.back() + glm::distance(points.back(), point));
      points.push_back(point);
    }
  }
}

Vec3 Spline::At(float share) const {
  const float distance = Clamp01(share) * Length();
  // Finds the first point strictly farther on, so the division below never meets a piece of zero
  // length, even with repeated waypoints.
  const size_t next = std::ranges::upper_bound(distances, distance) - distances.begin();
  // Reached at the very end, and with a single waypoint.
  if (next >= points.size()) return points.back();
  const float within = (distance - distances[next - 1]) / (distances[next] - distances[next - 1]);
  return glm::mix(points[next - 1], points[next], within);
}

Vec3 Spline::HeadingAt(float share) const { return At(share + kLookAhead) - At(share - kLookAhead); }

}  // namespace bawl
