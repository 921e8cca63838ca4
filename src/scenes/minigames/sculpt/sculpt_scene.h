// The ice-sculpture game's plaza, in the units of the modelling kit (a doll is 1.2 tall). Its origin is the middle of
// the statue, which stands on a plinth whose top is 0.8 below it.
#pragma once

#include "engine/routine/task.h"

namespace bawl {
class Node;
class PanelSculptGame;
class SculptManager;
}  // namespace bawl

namespace bawl::sculpt {

Routine SculptScene(Node& scene);

// The panel with its two buttons and its hints; the hints for the tools point at `nextZone`.
PanelSculptGame& AddPanel(SculptManager& manager, Node& nextZone);

}  // namespace bawl::sculpt
