// The age gate: it offers its OK button only while the year typed is at least eighteen years back. It remembers
// nothing.
#pragma once

#include "app/menu/on_demand_panel.h"

namespace bawl {

class InputField;
class Label;

class PanelAge : public OnDemandPanel<PanelAge> {
 public:
  static constexpr const char* kName = "PanelAge";

  Ref<Node> lowAgeText;
  Ref<Label> ageText;
  Ref<InputField> inputText;
  Ref<Node> okButton;

  void Setup(Callback onConfirm);
  void ConfirmAge();

 private:
  void WhenActivated() override;
  void CheckYear();

  Callback onConfirmAction;
};

}  // namespace bawl
