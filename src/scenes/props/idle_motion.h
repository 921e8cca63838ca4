// Small endless movements that keep scenery alive. Each starts from the node's present pose, lasts as long as the node,
// and returns the node. `seconds` is one way of a swing, or one whole turn or crossing.
#pragma once

#include "engine/scene/node.h"

namespace bawl::idle {

Node& Bob(Node& node, float height, float seconds);
// About z, that many degrees to either side.
Node& Rock(Node& node, float degrees, float seconds);
Node& Spin(Node& node, float seconds);
Node& Pulse(Node& node, float growth, float seconds);
// Travels along x from where it is to `end`, and from then on from -end to end.
Node& Drift(Node& node, float end, float seconds);

}  // namespace bawl::idle
