// Short ways to what every part of a house needs to know about the visit that is going on.
#pragma once

#include "app/data/structs.h"

namespace bawl {

struct BabyInfo;
class PanelGame;

namespace visit {

// The doll that is being visited, and its saved record.
Structs::Babies Baby();
BabyInfo& Record();
PanelGame& Hud();

// The child did something in this house.
void NoteInteraction();
// Reports a play with the doll, its pet or a prop, and notes the interaction.
void ReportPlay(const std::string& interaction);
// Raises the doll's fun by one play, with the flourish of a finished minigame.
void CreditFun();

}  // namespace visit
}  // namespace bawl
