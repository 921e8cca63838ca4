// Turned shapes whose profile changes on the way round: icing that drips, a fluted roof, a coast.
#pragma once

#include "art/kit/shapes.h"

namespace bawl::art {

// `profile` gives {radius, height} points, listed as for Lathe and equally many, for each angle in radians. Angle zero
// is the front (-z), and a quarter turn is the right.
Shape Revolve(int sides, const std::function<Outline(float angle)>& profile);

// A cap for a round top of that radius at y = 0, which runs `depth` down the sides in `drips` tongues.
Shape Icing(float radius, float depth, int drips, float thickness = 0.025f);

// Wedges of a lathed profile that bulge like a pumpkin's, painted in the two colours by turns.
Shape Gores(const Outline& profile, int count, Hex first, Hex second, float bulge = 0.06f);

}  // namespace bawl::art
