/*
 * Passes the panel's buttons on to the sculpture game. The start of play and the finish button
 * each move the manager one phase on, while the tear's button only sends the tear off.
 */
#include "minigames/sculpt/panel_sculpt_game.h"

#include "engine/anim/animator.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "minigames/sculpt/sculpt_manager.h"
#include "minigames/sculpt/sculpt_tools.h"

namespace bawl {

PanelSculptGame::PanelSculptGame()
    : MinigamePanel({.minigame = Structs::MiniGames::Sculpture,
                     .host = Structs::Babies::Brimmory,
                     .music = SoundBank::VeterinaryMiniGameSong}) {}

void PanelSculptGame::Setup() {
  // Hidden until the manager enters the tear's phase and shows it.
  buttonTear->SetActive(false);
  MinigamePanel::Setup();
}

void PanelSculptGame::BeginPlay() { SculptManager::instance->NextPhase(); }

void PanelSculptGame::FinishButtonAction() { SculptManager::instance->NextPhase(); }

void PanelSculptGame::TearButtonAction() {
  buttonTear->SetActive(false);
  HideInteractions();
  // The phase does not change here: the tear ends it through FinishPhase, after its flight and a
  // pause.
  SculptManager::instance->tearAnim->node().Require<SculptTear>().AnimTearAction();
}

void PanelSculptGame::ShowColorLabel() {
  if (colorLabel) colorLabel->node().SetActive(true);
}

void PanelSculptGame::HideColorLabel() {
  if (colorLabel) colorLabel->node().SetActive(false);
}

}  // namespace bawl
