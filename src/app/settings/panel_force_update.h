// Says that the game must be updated, with a button to its page in the store.
#pragma once

#include "core/ui/panel_transitions.h"

namespace bawl {

class PanelForceUpdate : public PanelTransitions {
 public:
  void GoToStore();
};

}  // namespace bawl
