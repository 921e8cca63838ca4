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
  // Readies the picture of a world, or the default one, for a showing a while from now. A picture that has not been
  // shown for a while is no longer on the device, and decoding one takes a frame some 30 ms.
  void PreparePanelWorld(Structs::Worlds world);
  void PrepareDefaultPanel() { PreparePanelWorld(Structs::Worlds::None); }

 private:
  void WhenDeactivated() override;
  Node& PanelOf(Structs::Worlds world) const;
};

}  // namespace bawl
