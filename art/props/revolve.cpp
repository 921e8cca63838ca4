/*
 * Sweeps profiles round the y axis into surfaces. Revolve asks for a profile at each angle, Gores
 * repeats two wedges of a fixed one, and both place their points through PointOn; Icing is a
 * Revolve whose hem waves.
 */
#include "art/props/revolve.h"

#include <cmath>

namespace bawl::art {
namespace {

Vec3 PointOn(const Outline& profile, float angle, float v) {
  const float along = v * static_cast<float>(profile.size() - 1);
  // At v = 1 along is the last index, so the cap keeps from + 1 inside the profile, which needs at
  // least two points.
  const size_t from = std::min(static_cast<size_t>(along), profile.size() - 2);
  const Vec2 point = glm::mix(profile[from], profile[from + 1], along - static_cast<float>(from));
  return {point.x * std::sin(angle), point.y, -point.x * std::cos(angle)};
}

}  // namespace

Shape Revolve(int sides, const std::function<Outline(float)>& profile) {
  return Surface(sides, std::ssize(profile(0)) - 1,
                 [&](float u, float v) { return PointOn(profile(2 * kPi * u), 2 * kPi * u, v); });
}

Shape Icing(float radius, float depth, int drips, float thickness) {
  return Revolve(drips * Detail::Scaled(7, 4), [=](float angle) -> Outline {
    const float tongue = 0.5f - 0.5f * std::cos(angle * drips);
    // The hem hangs at .35 of depth between tongues and at .8 to 1 of it at their tips. Whole
    // multiples of angle let the edge meet itself after a full turn.
    const float hem = -depth * (0.35f + 0.65f * std::sqrt(tongue) * (0.85f + 0.15f * std::sin(angle * 5)));
    const float outer = radius + thickness;
    return {{radius - thickness * 0.3f, hem},
            {outer, hem + thickness * 0.8f},
            {outer, -thickness * 0.2f},
            {radius, thickness},
            {radius * 0.7f, thickness * 1.2f},
            {radius * 0.3f, thickness * 1.2f},
            {0, thickness * 1.2f}};
  });
}

Shape Gores(const Outline& profile, int count, Hex first, Hex second, float bulge) {
  const Shape gore = Surface(Detail::Scaled(4, 2), std::ssize(profile) - 1, [&](float u, float v) {
    // The swell is 1 at both seams, so neighbouring wedges meet.
    const float swell = 1 + bulge * std::sin(u * kPi);
    return PointOn(profile, (u - 0.5f) * 2 * kPi / count, v) * Vec3(swell, 1, swell);
  });
  // Wedges come in pairs, so count must be even.
  return (gore.Paint(first) + gore.Paint(second).Turn(0, 360.0f / count, 0)).Around(count / 2);
}

}  // namespace bawl::art
