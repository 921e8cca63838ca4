// The vet's clinic, in metres: the examination table's top is at y = 0, and the pet sits on its middle.
#pragma once

#include "engine/routine/task.h"

namespace bawl {
class Node;
class PanelVetGame;
class VetManager;
}  // namespace bawl

namespace bawl::vet {

Routine VetScene(Node& scene);

// The panel, with the hints of every pet, which point at the things on `manager`'s stage.
PanelVetGame& AddPanel(VetManager& manager);

}  // namespace bawl::vet
