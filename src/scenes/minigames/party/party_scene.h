// The beach party: the stage with its choices, castles and screws, the two dolls of the closing scene, and the panel.
#pragma once

#include "engine/routine/task.h"

namespace bawl {
class Node;
class PanelPartyGame;
class PartyManager;
}  // namespace bawl

namespace bawl::party {

Routine PartyScene(Node& scene);

// The bar of choices with the Next button, and the hints, which point at the screws and the castles on `beach`.
PanelPartyGame& AddPanel(PartyManager& manager, Node& beach);

}  // namespace bawl::party
