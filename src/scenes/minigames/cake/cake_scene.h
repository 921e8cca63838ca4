// The cake game's kitchen, in metres: the table top is at y = 0, and the bowl and later the cake stand on the origin.
#pragma once

#include <string>

#include "engine/routine/task.h"

namespace bawl {
class CakeManager;
class Node;
class PanelCakeGame;
class Scenes;
}  // namespace bawl

namespace bawl::cake {

Routine CakeScene(Node& scene);

// Where the templates of the pieces are defined.
inline const std::string kPieceTemplates = "Cake/Pieces/";
// Defines the template of every piece that the bar can offer, and checks that the offer names only those.
void DefinePieces(Scenes& scenes);

// The panel with its bar and its hints, which point at the bowl, the cake and `pantry`.
PanelCakeGame& AddPanel(const CakeManager& manager, Node& pantry);

}  // namespace bawl::cake
