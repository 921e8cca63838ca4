// Covers the screen while scenes change, with a picture of where the child is going.
#pragma once

#include "app/data/structs.h"
#include "core/ui/panel_transitions.h"

namespace bawl {

class PanelLoading : public PanelTransitions {
 public:
  struct PanelWorldInfo {
    Structs::Worlds world;
    Ref<Node> panel;
  };

  Ref<Node> defaultPanel;
  std::vector<PanelWorldInfo> panelWorlds;

  void ShowDefaultPanel(float delay) { ShowPanelWorld(Structs::Worlds::None, delay); }
  // A world with no picture of its own gets the default one.
  void ShowPanelWorld(Structs::Worlds world, float delay);

 private:
  void WhenDeactivated() override;
};

}  // namespace bawl
