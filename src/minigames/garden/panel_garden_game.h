// The garden's screen: the shared popups, the close button, and two hints, for watering and for sorting.
#pragma once

#include "minigames/minigame_panel.h"

namespace bawl {

class Button;

class PanelGardenGame : public MinigamePanel {
 public:
  // The order of `interactions`.
  enum Hint { kWaterHint, kSortHint };
  static constexpr float kFirstHintDelay = 1;

  PanelGardenGame();

  // Hidden at set-up; the garden has no use for it.
  Ref<Button> buttonFinish;

  // Called by the garden's manager.
  void Setup() override;
  // Shows the watering hint a second after the start.
  Routine ShowInteractions();

 private:
  void BeginPlay() override { StartRoutine(ShowInteractions()); }
};

}  // namespace bawl
