// The little emblems that decorate the cast: on bibs, hats, hair clips, necklaces and shoes.
#pragma once

#include "art/kit/shape.h"

namespace bawl::art {

enum class Motif {
  None,
  Star,
  Heart,
  Flower,
  Bow,
  Cloud,
  Moon,
  Sun,
  Leaf,
  Acorn,
  Shell,
  Button,
  Gem,
  Snowflake,
  Cherry,
  Strawberry,
  Note,
  Paw,
  Boat,
  Butterfly,
  Palette,
  Pompom,
  Drop,
  Fish,
  Rainbow,
  Balloon,
};

// Upright and facing +z. `color` is its chief colour, for those that have no natural one.
Shape Emblem(Motif motif, float radius, Hex color);

// A swirl of cream that stands on the origin, a little taller than its radius.
Shape Whip(float radius);

}  // namespace bawl::art
