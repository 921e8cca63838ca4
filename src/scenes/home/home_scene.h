// The three house scenes, and the panels that belong to a visit.
#pragma once

namespace bawl {

class Label;
class Node;
class PanelGame;
class Scenes;

void DefineHomes(Scenes& scenes);

// The HUD, hidden, for the menu's canvas.
PanelGame& AddHouseHud(Node& canvas);
// The player's coins in the top right corner of a screen, following every change.
void AddCoinCounter(Node& screen);

}  // namespace bawl
