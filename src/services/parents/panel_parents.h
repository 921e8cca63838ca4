// The root of the parents' area. Every visit begins at its entrance and goes through the age gate, then through
// registration unless that has been done, to the main panel.
#pragma once

#include "app/menu/on_demand_panel.h"

namespace bawl {

class PanelCreateChild;
class PanelParentsMain;
class PanelRegister;

class PanelParents : public OnDemandPanel<PanelParents> {
 public:
  static constexpr const char* kName = "PanelParents";

  Ref<Node> panelInit;
  Ref<PanelRegister> panelRegister;
  Ref<PanelParentsMain> panelParentsMain;
  Ref<PanelCreateChild> panelCreateChild;

  void Setup();
  void ResetPanels();
  void OnClickInitButton();
  void OnAgeOK();
  // Also sends the account to the web service, so that is done on every visit.
  void OnRegisterOK();
};

}  // namespace bawl
