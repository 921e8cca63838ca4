// The mermaid's piano: a sunny cove, in metres, where the host stands on a flat rock at the origin, with the staff and
// the keys on the screen before it.
#pragma once

#include "engine/routine/task.h"

namespace bawl {
class MermaidManager;
class Node;
class PanelMermaidGame;
}  // namespace bawl

namespace bawl::mermaid {

Routine MermaidScene(Node& scene);

// The staff along the top of the screen and the eight keys along its bottom.
PanelMermaidGame& AddPanel(MermaidManager& manager);

}  // namespace bawl::mermaid
