// Lines through space for tubes, and flat outlines for slabs and puffs.
#pragma once

#include <vector>

#include "engine/math.h"

namespace bawl::art {

using Path = std::vector<Vec3>;
using Outline = std::vector<Vec2>;

// The direction `degrees` clockwise from straight up, and the same on the ground, clockwise from forward.
Vec2 Clock(float degrees);
Vec3 Compass(float degrees);

// A smooth path through the points, with `steps` segments between each two.
Path Curve(const Path& through, int steps = 4);
// Part of a circle standing in the xy plane; angles are as for Clock.
Path Arc(float radius, float fromDegrees, float toDegrees);
// A coil around the y axis that rises by `height` while its radius changes.
Path Spiral(float fromRadius, float toRadius, float height, float turns);

// Cuts every corner, `passes` times over; the ends of an open outline stay put.
Outline Rounded(Outline outline, int passes, bool closed = true);
// A whole outline from its right half, listed from top to bottom.
Outline Symmetric(Outline rightHalf);
Outline StarOutline(float radius, int points = 5, float waist = 0.5f);
Outline HeartOutline(float radius);
Outline FlowerOutline(float radius, int petals = 5, float waist = 0.55f);
// From the origin up to a point at `length`.
Outline LeafOutline(float length, float width);

}  // namespace bawl::art
