/*
 * Computes the points of paths and outlines from plain numbers. Curve, Arc, Spiral and
 * FlowerOutline take their number of points from the Detail in force when they are called; the
 * star, heart and leaf ignore it. Those three and the flower run clockwise, and the first point is
 * not repeated at the end.
 */
#include "art/kit/curves.h"

#include <cmath>

#include "art/kit/detail.h"

namespace bawl::art {

Vec2 Clock(float degrees) { return {std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))}; }
Vec3 Compass(float degrees) { return {Clock(degrees).x, 0, Clock(degrees).y}; }

// Needs at least one point, as the last is always copied. Three points at 4 scaled steps give 2 *
// 4 + 1 = 9.
Path Curve(const Path& through, int steps) {
  steps = Detail::Scaled(steps, 1);
  Path path;
  for (size_t i = 0; i + 1 < through.size(); ++i) {
    const Vec3 from = through[i], to = through[i + 1];
    // The direction at an inner point is half the way between its two neighbours, the same for the
    // segments on both sides of it, so the path has no kink there. The end points have one
    // neighbour and use the segment itself.
    const Vec3 leaving = i > 0 ? (to - through[i - 1]) / 2.0f : to - from;
    const Vec3 arriving = i + 2 < through.size() ? (through[i + 2] - from) / 2.0f : to - from;
    for (int step = 0; step < steps; ++step) {
      const float t = static_cast<float>(step) / steps;
      // A cubic Hermite curve: at t = 0 only `from` is left, and halfway it is the midpoint plus
      // an eighth of `leaving - arriving`.
      path.push_back(glm::mix(from, to, t * t * (3 - 2 * t)) + t * (1 - t) * ((1 - t) * leaving - t * arriving));
    }
  }
  path.push_back(through.back());
  return path;
}

Path Arc(float radius, float fromDegrees, float toDegrees) {
  // In proportion to the sweep, in either direction: 36 sides and a quarter turn give 36 * 1.3 / 4
  // = 11.7, so 11 steps and 12 points.
  const int steps =
      std::max(3, static_cast<int>(Detail::Sides(radius) * 1.3f * std::abs(toDegrees - fromDegrees) / 360));
  Path path;
  for (int i = 0; i <= steps; ++i)
    path.emplace_back(Clock(fromDegrees + (toDegrees - fromDegrees) * i / steps) * radius, 0);
  return path;
}

Path Spiral(float fromRadius, float toRadius, float height, float turns) {
  // Sized for the wider end, so that neither end gets too few steps.
  const int steps = std::max(3, static_cast<int>(Detail::Sides(std::max(fromRadius, toRadius)) * turns));
  Path path;
  for (int i = 0; i <= steps; ++i) {
    const float t = static_cast<float>(i) / steps;
    path.push_back(Compass(360 * turns * t) * glm::mix(fromRadius, toRadius, t) + kUp * (height * t));
  }
  return path;
}

Outline Rounded(Outline outline, int passes, bool closed) {
  for (int pass = 0; pass < passes; ++pass) {
    Outline cut;
    // An open outline has no edge from its last point back to the first.
    const size_t edges = outline.size() - (closed ? 0 : 1);
    for (size_t i = 0; i < edges; ++i) {
      const Vec2 from = outline[i], to = outline[(i + 1) % outline.size()];
      // Each edge keeps only its middle half, so a closed square becomes 8 points and, after a
      // second pass, 16. An open line of 3 points becomes 4.
      cut.push_back(!closed && i == 0 ? from : glm::mix(from, to, 0.25f));
      cut.push_back(!closed && i + 1 == edges ? to : glm::mix(from, to, 0.75f));
    }
    outline = std::move(cut);
  }
  return outline;
}

Outline Symmetric(Outline rightHalf) {
  for (size_t i = rightHalf.size(); i-- > 0;) {
    // A copy, because emplace_back may move the points while one is being read.
    const Vec2 point = rightHalf[i];
    // Points on the axis are not mirrored, or they would be there twice: the 12 points of the
    // heart become 22, not 24.
    if (point.x > 0) rightHalf.emplace_back(-point.x, point.y);
  }
  return rightHalf;
}

Outline StarOutline(float radius, int points, float waist) {
  Outline outline;
  const float step = 360.0f / points;
  for (int i = 0; i < points; ++i) {
    // The tip itself is never added, only points a little way down both of its sides. It starts at
    // 1.14 so that the blunted end still reaches about the radius: 1.02 for a radius of 1 and a
    // waist of .5.
    const Vec2 tip = Clock(step * i) * radius * 1.14f;
    const Vec2 before = Clock(step * (i - 0.5f)) * radius * waist, after = Clock(step * (i + 0.5f)) * radius * waist;
    outline.insert(outline.end(), {glm::mix(tip, before, 0.3f), glm::mix(tip, before, 0.12f) * 0.97f,
                                   glm::mix(tip, after, 0.12f) * 0.97f, glm::mix(tip, after, 0.3f), after * 1.06f});
  }
  return outline;
}

Outline HeartOutline(float radius) {
  Outline outline = Symmetric({{0, .52f},
                               {.16f, .76f},
                               {.36f, .88f},
                               {.58f, .89f},
                               {.8f, .78f},
                               {.95f, .58f},
                               {1, .33f},
                               {.94f, .06f},
                               {.76f, -.24f},
                               {.46f, -.56f},
                               {.14f, -.83f},
                               {0, -.89f}});
  for (Vec2& point : outline) point *= radius;
  return outline;
}

Outline FlowerOutline(float radius, int petals, float waist) {
  const int steps = Detail::Scaled(6, 4);
  Outline outline;
  for (int i = 0; i < petals * steps; ++i) {
    const float petal = static_cast<float>(i) / steps;
    // It is 0 where two petals meet and 1 in the middle of a petal. The root makes it rise fast,
    // for broad petals with narrow notches.
    const float swell = std::sqrt(std::abs(std::sin(kPi * (i % steps) / steps)));
    // The half petal of offset puts the middle of a petal, not a notch, straight up.
    outline.push_back(Clock(360 * (petal + 0.5f) / petals) * radius * glm::mix(waist, 1.0f, swell));
  }
  return outline;
}

Outline LeafOutline(float length, float width) {
  Outline outline = Symmetric({{0, 1}, {.2f, .87f}, {.4f, .66f}, {.5f, .42f}, {.43f, .2f}, {.24f, .06f}, {0, 0}});
  for (Vec2& point : outline) point *= Vec2(width, length);
  return outline;
}

}  // namespace bawl::art
