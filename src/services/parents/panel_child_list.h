#pragma once

#include "core/ui/panel_transitions.h"
#include "services/parents/button_child.h"

namespace bawl {

// The account's children, to edit or to choose from. There can be no more of them than it has slots.
class PanelChildList : public PanelTransitions {
 public:
  std::vector<Ref<ButtonChild>> childrenButtons;

  void Setup(bool onlySelection) {
    for (int index = 0; index < std::ssize(childrenButtons); ++index) {
      childrenButtons[index]->Setup(index, onlySelection);
    }
    Show(0);
  }
};

}  // namespace bawl
