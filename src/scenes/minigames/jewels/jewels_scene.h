// The jewel box on Wrenaby's dressing table, in metres: the table top is at y = 0 and the box stands on the origin.
#pragma once

#include "engine/routine/task.h"

namespace bawl {
class Node;
}  // namespace bawl

namespace bawl::jewels {

Routine JewelsScene(Node& scene);

}  // namespace bawl::jewels
