// The ice-sculpture game's panel. On top of what every minigame's does, it carries the button that skips a phase, the
// tear's button, and a hint for each of the three phases.
#pragma once

#include "minigames/minigame_panel.h"

namespace bawl {

class Label;

class PanelSculptGame : public MinigamePanel {
 public:
  // The order of `interactions`.
  enum Hint { kHammerHint, kChiselHint, kTearHint };

  PanelSculptGame();

  Ref<Label> colorLabel;
  Ref<Node> buttonFinish;
  Ref<Node> buttonTear;

  void Setup() override;
  void FinishButtonAction();
  // The tear's button, which sends it to the statue.
  void TearButtonAction();
  void ShowColorLabel();
  void HideColorLabel();

 private:
  void BeginPlay() override;
};

}  // namespace bawl
