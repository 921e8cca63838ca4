// The form on which a parent gives an e-mail address and at least one child, and accepts the privacy policy. Once that
// has been done it is never shown again.
#pragma once

#include "core/ui/panel_transitions.h"

namespace bawl {

class InputField;
class PanelChildList;
class Toggle;
class UiImage;

class PanelRegister : public PanelTransitions {
 public:
  Ref<InputField> email;
  Ref<Toggle> privacyToggle;
  Ref<UiImage> checkPrivacy;
  Ref<PanelChildList> panelChildList;

  void Setup();
  void OnPrivacyValueChanged(bool state);
  void OnClickRegister();
  // The first thing that is missing is told in a toast.
  bool CheckRequirements() const;
};

}  // namespace bawl
