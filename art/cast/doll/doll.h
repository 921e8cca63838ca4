// The doll as the game gets it: the skeleton with its face and hands, an empty node for each thing it can wear, the
// points where food goes, and its hidden add-ons and pacifiers.
#pragma once

#include "art/kit/piece.h"

namespace bawl::art {

// The nodes alone, which is all that clips need.
Piece DollRig();

}  // namespace bawl::art
