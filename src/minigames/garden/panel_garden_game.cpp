/*
 * Sets up the garden's screen with the finish button hidden, and starts a routine for the watering
 * hint when play begins. The sorting hint is left to the manager.
 */
#include "minigames/garden/panel_garden_game.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"

namespace bawl {

PanelGardenGame::PanelGardenGame()
    : MinigamePanel({.minigame = Structs::MiniGames::Garden,
                     .host = Structs::Babies::Yolpa,
                     .music = SoundBank::makeUpMiniGameSong}) {}

void PanelGardenGame::Setup() {
  HideInteractions();
  buttonFinish->node().SetActive(false);
  MinigamePanel::Setup();
}

Routine PanelGardenGame::ShowInteractions() {
  co_await Seconds(kFirstHintDelay);
  ShowInteraction(kWaterHint);
}

}  // namespace bawl
