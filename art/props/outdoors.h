// Made things that stand about outside, at the size of toys. All stand on y = 0 and face -z.
#pragma once

#include "art/kit/shapes.h"

namespace bawl::art {

Shape Fence(int pickets, Hex color = kMilk);
Shape Lantern(Hex color);
Shape Pennant(float height, Hex color);
// Little flags on a line that sags between two points.
Shape Bunting(Vec3 from, Vec3 to, int flags);
// On a string that is tied to the origin.
Shape Balloon(Vec3 at, Hex color);
Shape Barrel();
Shape LifeRing(float radius);
// Runs from the origin towards -z, with its deck at y = 0.
Shape Jetty(int planks);
Shape Parasol(Hex color);
Shape BeachBall(float radius);
Shape Snowman();
Shape CandyCane();
Shape Present(Hex paper, Hex ribbon);

}  // namespace bawl::art
