// The boat ride's river, in the ride's units: the river runs along x, barrels coming from +x, its lanes lie along z,
// and the water is at y = 0.
#pragma once

#include "engine/routine/task.h"

namespace bawl {
class BoatManager;
class Node;
class PanelBoatGame;
}  // namespace bawl

namespace bawl::boat {

Routine BoatScene(Node& scene);

// The panel with its score, its sums and its hints.
PanelBoatGame& AddPanel(BoatManager& manager);

}  // namespace bawl::boat
