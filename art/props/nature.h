// Plants, stones and other things of the open air, at the size of toys: a tree is about 0.7 tall. All stand on y = 0.
#pragma once

#include "art/kit/shapes.h"

namespace bawl::art {

// Makes a shape stir in the wind, the more the higher.
Shape Swaying(const Shape& shape, float amount = 1);

Shape RoundTree(Hex leaves, Hex fruit);
Shape FirTree(Hex needles, bool snowy);
// Leans to the right.
Shape PalmTree();
Shape Bush(Hex leaves, Hex berries);
Shape Fern(Hex leaves);
Shape GrassTuft(Hex color);
Shape Daisy(Hex petals, Hex middle = kYellow);
Shape Tulip(Hex petals);
Shape Toadstool(Hex cap);
Shape Boulders(Hex color);
Shape Crystals(Hex color);
Shape Mountain(Hex rock);
Shape Rainbow(float radius);

}  // namespace bawl::art
