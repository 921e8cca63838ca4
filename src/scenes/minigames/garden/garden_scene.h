// The flower garden on the tropical island. The ground is y = 0; the bed lies behind the three boxes, which stand under
// one parent at the origin, and the camera looks at it all from the front.
#pragma once

#include "engine/routine/task.h"

namespace bawl {
class Node;
}

namespace bawl::garden {

Routine GardenScene(Node& scene);

}  // namespace bawl::garden
