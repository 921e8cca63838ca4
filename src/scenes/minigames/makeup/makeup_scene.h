// The make-up game's dressing corner in a carnival tent, in metres: Tusselle stands on the origin facing the camera,
// small as a doll, so that a sticker under the finger is as large as the stamp it leaves.
#pragma once

#include "engine/routine/task.h"

namespace bawl {
class MakeUpManager;
class Node;
class PanelMakeUpGame;
}  // namespace bawl

namespace bawl::makeup {

Routine MakeUpScene(Node& scene);

// The panel with its two bars, the camera button and the hints, which point at `face`.
PanelMakeUpGame& AddPanel(MakeUpManager& manager, Node& face);

}  // namespace bawl::makeup
