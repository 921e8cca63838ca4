// The buttons over an island. It also loads the first island of a run, and starts the island's music when it is shown.
#pragma once

#include "core/ui/panel_transitions.h"

namespace bawl {

class Label;

class PanelMain : public PanelTransitions {
 public:
  Ref<Label> scannsAmount;  // Nothing writes it.

  void Setup();
  void Show(float delay) override;
  static void PlayIslandMusic();

  // Turns to the previous island of the ring when `direction` is negative, and otherwise to the next.
  void OnClickWorld(int direction);
  void OpenMap();
  void OpenSettings();
  void OpenParentsZone();
  void OpenCinema();
  void OpenPhotos();
  void OpenMinigamesSelector();
  void OpenTasks();
  void OpenBabies();
  void FinishTransition() {}
};

}  // namespace bawl
