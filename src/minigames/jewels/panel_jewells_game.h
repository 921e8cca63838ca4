// The jewel box's panel: the shell's popups and a hand that shows a gem being slid into its recess.
#pragma once

#include "minigames/minigame_panel.h"

namespace bawl {

class PanelJewellsGame : public MinigamePanel {
 public:
  PanelJewellsGame();

  Ref<Node> interaction;

 private:
  void BeginPlay() override;
  // Only a drop of a gem hides the hand.
  bool PressHidesHints() const override { return false; }
};

}  // namespace bawl
