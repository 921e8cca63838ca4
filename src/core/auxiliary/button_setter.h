// A base for a component that answers the button on its own node.
#pragma once

#include "engine/ui/button.h"

namespace bawl {

class ButtonSetter : public Component {
 public:
  Ref<Button> button;

  virtual void ButtonAction() = 0;

 private:
  void WhenWoken() override {
    if (!button) button = node().Require<Button>();
    Listen(button->onClick, &ButtonSetter::ButtonAction);
  }
};

}  // namespace bawl
