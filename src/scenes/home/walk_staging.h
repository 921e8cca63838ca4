// What makes the doll's walks look right, none of which the rules depend on.
#pragma once

#include "scenes/home/house.h"

namespace bawl::house {

// Her steps keep pace with the path, the camera keeps pace with her, and she turns smoothly however she is turned.
// Call it last, so that it hears of each stage after the activities have.
void StageWalks(House& house);

}  // namespace bawl::house
