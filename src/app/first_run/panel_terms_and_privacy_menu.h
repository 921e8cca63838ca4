// The terms and the privacy policy to read again, one after the other. Nothing is recorded.
#pragma once

#include "app/menu/on_demand_panel.h"
#include "engine/ui/button.h"

namespace bawl {

class PanelTermsAndPrivacyMenu : public OnDemandPanel<PanelTermsAndPrivacyMenu> {
 public:
  static constexpr const char* kName = "PanelTermsAndPrivacyMenu";

  Ref<Node> panelTerms, panelPrivacy;
  Ref<Button> acceptTermsButton, acceptPrivacyButton;

  void Setup() {
    acceptTermsButton->node().SetActive(true);
    acceptPrivacyButton->node().SetActive(true);
    TurnTo(*panelTerms, *panelPrivacy);
  }
  void OnAcceptTerms() { TurnTo(*panelPrivacy, *panelTerms); }
  void OnAcceptPrivacy() { Hide(); }

 private:
  static void TurnTo(Node& page, Node& other) {
    other.SetActive(false);
    page.SetActive(true);
  }
};

}  // namespace bawl
