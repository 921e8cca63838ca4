// The two sound switches, and the terms and the privacy policy to read. It is visible from the moment it is made, and a
// hide destroys it.
#pragma once

#include "app/menu/on_demand_panel.h"

namespace bawl {

class Toggle;
class UiImage;

class PanelSettings : public OnDemandPanel<PanelSettings> {
 public:
  static constexpr const char* kName = "PanelSettings";

  Ref<Toggle> musicToggle, soundsToggle;
  Ref<UiImage> checkMusic, checkSounds;
  Ref<Node> panelTerms, panelPrivacy;

  void Setup();
  void OnMusicValueChanged(bool state);
  void OnSoundsValueChanged(bool state);
  void OnClickTerms() { panelTerms->SetActive(true); }
  void CloseTerms() { panelTerms->SetActive(false); }
  void OnClickPrivacy() { panelPrivacy->SetActive(true); }
  void ClosePrivacy() { panelPrivacy->SetActive(false); }

 private:
  void ShowTicks();
};

}  // namespace bawl
