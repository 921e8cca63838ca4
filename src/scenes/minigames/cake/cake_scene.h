// The cake game's kitchen, in metres: the table top is at y = 0, and the bowl and later the cake stand on the origin.
#pragma once

#include "engine/routine/task.h"
#include "minigames/cake/cake_info.h"

namespace bawl {
class CakeManager;
class PanelCakeGame;
}  // namespace bawl

namespace bawl::cake {

Routine CakeScene(Node& scene);

// Makes the template of every piece that the bar offers, under `shelf`.
CakeInfo AddPieces(Node& shelf);

// The panel with its bar and its hints, which point at the bowl, the cake and `pantry`.
PanelCakeGame& AddPanel(const CakeManager& manager, Node& pantry);

}  // namespace bawl::cake
