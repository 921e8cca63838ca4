// The vet's panel. On top of what every minigame's does, it offers the three pets after the start popup, and the
// chosen one starts the game. Its hints are those of the chosen pet.
#pragma once

#include "minigames/minigame_panel.h"

namespace bawl {

class PanelVetGame : public MinigamePanel {
 public:
  PanelVetGame();

 private:
  void WhenActivated() override;
  void BeginPlay() override;
  void ActionPanelInitGameStart() override;
  void ActionPanelInitGamePet(int index);
  void ChoosePet(Structs::Pets pet, SoundBank::LocalizeAudioClip voice);
};

}  // namespace bawl
