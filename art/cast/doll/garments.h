// What goes on over a costume: lower garments, tops and shoes.
#pragma once

#include "art/cast/doll/wardrobe.h"

namespace bawl::art {

std::vector<Wearable> Garments();

}  // namespace bawl::art
