#pragma once

#include "core/ui/panel_transitions.h"

namespace bawl {

class InputField;

// Takes a child's name and age.
class PanelCreateChild : public PanelTransitions {
 public:
  Ref<InputField> nameInputField, ageInputField;

  // The index after the last child adds a new one.
  void Setup(int childIndex);
  // An empty age counts as 1. With one that is not a number, nothing happens.
  void UpdateChild();

 private:
  int index = 0;
};

}  // namespace bawl
