/*
 * Sets up the shared minigame panel for the jewel box and starts play by moving JewellsManager on
 * by one phase.
 */
#include "minigames/jewels/panel_jewells_game.h"

#include "engine/scene/node.h"
#include "minigames/jewels/jewells_manager.h"

namespace bawl {

PanelJewellsGame::PanelJewellsGame()
    : MinigamePanel({.minigame = Structs::MiniGames::Jewells,
                     .host = Structs::Babies::Wrenaby,
                     .music = SoundBank::cakeMiniGameSong}) {}

void PanelJewellsGame::BeginPlay() { JewellsManager::instance->NextPhase(); }

}  // namespace bawl
