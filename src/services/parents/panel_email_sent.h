#pragma once

#include "app/player/player_manager.h"
#include "core/ui/panel_transitions.h"
#include "engine/ui/label.h"

namespace bawl {

// Tells the parent where the poster went.
class PanelEmailSent : public PanelTransitions {
 public:
  Ref<Label> emailText;

  void Setup() {
    emailText->SetPlainText(PlayerManager::instance->userManager->email);
    Show(0);
  }
  void OnClickAccept() { Hide(); }
};

}  // namespace bawl
