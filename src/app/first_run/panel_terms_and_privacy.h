// The first thing a new player's grown-up sees: the terms, then the privacy policy. Each page can be accepted only
// while its box is ticked.
#pragma once

#include "app/menu/on_demand_panel.h"

namespace bawl {

class Button;
class Toggle;
class UiImage;

class PanelTermsAndPrivacy : public OnDemandPanel<PanelTermsAndPrivacy> {
 public:
  static constexpr const char* kName = "PanelTermsAndPrivacySplash";

  Ref<Node> panelTerms, panelPrivacy;
  Ref<Toggle> termsToggle, privacyToggle;
  Ref<UiImage> checkTerms, checkPrivacy;
  Ref<Button> acceptTermsButton, acceptPrivacyButton;

  void Setup();
  void OnTermsValueChanged(bool state);
  void OnAcceptTerms();
  void OnPrivacyValueChanged(bool state);
  void OnAcceptPrivacy();
};

}  // namespace bawl
