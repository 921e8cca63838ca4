// Hair, about the middle of the head: a fringe of locks sunk into the skull, a cap, and a style at the back.
#pragma once

#include "art/kit/shape.h"

namespace bawl::art {

enum class Fringe { Swept, Straight, Parted, Side, Curls, Wisps, Bare };
// Those before Buns leave the top of the head clear for a hat.
enum class Hairdo {
  Short,
  Bob,
  Long,
  Pigtails,
  Braids,
  Ringlets,
  Puffs,
  Buns,
  TopKnot,
  Ponytail,
  Fountain,
  Afro,
  Knots,
  Spikes,
  Quiff,
  Bunches,
};

// `ties` is the colour of its bands and beads.
Shape Hair(Fringe fringe, Hairdo hairdo, Hex color, Hex ties);

}  // namespace bawl::art
