// Costumes: a whole outfit from slippers to hat, cut and dyed to one of the designs in a table.
#pragma once

#include "art/cast/doll/wardrobe.h"

namespace bawl::art {

std::vector<Wearable> Costumes();

}  // namespace bawl::art
