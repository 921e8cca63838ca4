/*
 * Leads from the start popup to a running game. BeginPlay shows the choice of pets, a click there
 * arrives as an index through OnClickPet, and ChoosePet opens the world and hands the pet to
 * VetManager. The hints are then read back from the setup that VetManager picked.
 */
#include "minigames/vet/panel_vet_game.h"

#include "app/sound/sound_manager.h"
#include "core/events/events_manager.h"
#include "engine/scene/node.h"
#include "home/directors/home_director.h"
#include "home/needs/baby_stats_controller.h"
#include "minigames/panel_pop_ups_game.h"
#include "minigames/vet/vet_manager.h"

namespace bawl {

using Structs::Babies;
using Structs::Pets;

PanelVetGame::PanelVetGame()
    : MinigamePanel({.minigame = Structs::MiniGames::Vet,
                     .host = Babies::Zibbet,
                     .music = SoundBank::VeterinaryMiniGameSong,
                     .greeting = SoundBank::voiceChoosePet}) {}

void PanelVetGame::WhenActivated() {
  MinigamePanel::WhenActivated();
  ListenWhileActive(EventsManager::OnClickPet, &PanelVetGame::ActionPanelInitGamePet);
}

// The start popup gives way to the choice of a pet; the boredom is raised, and the clinic hears the finger, only once
// one is chosen.
void PanelVetGame::ActionPanelInitGameStart() {
  PanelPopUpsGame::instance->panelInitGame->SetActive(false);
  BeginPlay();
}

void PanelVetGame::BeginPlay() { PanelPopUpsGame::instance->panelInitVet->SetActive(true); }

// The index is the button's place in the choice: 1, for example, is Harrup. Outside 0 to 2 nothing
// happens and the choice stays open.
void PanelVetGame::ActionPanelInitGamePet(int index) {
  switch (index) {
    case 0:
      return ChoosePet(Pets::Fuzzwick, SoundBank::voiceOhFuzzwick);
    case 1:
      return ChoosePet(Pets::Harrup, SoundBank::voiceOhHarrup);
    case 2:
      return ChoosePet(Pets::Pebbo, SoundBank::voiceOhPebbo);
    default:
      return;
  }
}

void PanelVetGame::ChoosePet(Pets pet, SoundBank::LocalizeAudioClip voice) {
  BabyStatsController::GainBoringStat(Babies::Zibbet);
  PanelPopUpsGame::instance->panelInitVet->SetActive(false);
  OpenWorld();
  // SetPet has to come before the hints are read, since it is what sets currentSetup. It leaves
  // that null when the pet has no setup, and the list of hints is then empty.
  VetManager::instance->SetPet(pet);
  interactions =
      VetManager::instance->currentSetup ? VetManager::instance->currentSetup->interactions : std::vector<Ref<Node>>{};
  PlayVoice(voice);
  // Both are static, so they can still be read once this panel is gone.
  HomeDirector::babyLastGame = Babies::Zibbet;
  HomeDirector::fromMiniGame = true;
}

}  // namespace bawl
