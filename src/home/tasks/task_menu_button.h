// On the main menu's button for the daily tasks: its badge shows while a reward is waiting.
#pragma once

#include "engine/scene/component.h"

namespace bawl {

class Button;

class TaskMenuButton : public Component {
 public:
  Ref<Node> notificationIcon;
  Ref<Button> button;  // Optional.

 private:
  void WhenWoken() override;
  void WhenActivated() override;
  void RefreshBadge();
};

}  // namespace bawl
