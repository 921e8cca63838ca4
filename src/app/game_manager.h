#pragma once

#include "engine/scene/component.h"

namespace bawl {

// The settings of the whole application. It lives for the whole run.
class GameManager : public Component {
 public:
  static inline Ref<GameManager> instance;

  void Setup();
  // Saves `ftueStep`.
  void UpdateGameStepInfo();

  // The furthest first-time step reached; see FTUE_STEP_NAME.
  int ftueStep = 0;

 private:
  void WhenWoken() override;
  void WhenStarted() override { Setup(); }
};

}  // namespace bawl
