// Announces the newest island, and offers to go there.
#pragma once

#include "app/menu/on_demand_panel.h"

namespace bawl {

class PanelNews : public OnDemandPanel<PanelNews> {
 public:
  static constexpr const char* kName = "PanelNews";

  void Setup();
  void OnClickGo();
  void OnClickClose();
};

}  // namespace bawl
