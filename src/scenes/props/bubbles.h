#pragma once

#include "engine/scene/node.h"

namespace bawl {

// A spot where soap bubbles of that diameter appear, sway and wait to be popped. Scaling the node that is returned
// widens their sway along with their size.
Node& AddBubbleSpawner(Node& parent, Vec3 position, float diameter);

}  // namespace bawl
