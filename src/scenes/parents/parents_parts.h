// The panels within the parents' area. Each is added to its parent, hidden.
#pragma once

#include "scenes/widgets/widgets.h"

namespace bawl {

class PanelChildList;
class PanelChildSelection;
class PanelCreateChild;
class PanelCustomPoster;
class PanelEmailSent;
class PanelParentsMain;
class PanelRegister;

namespace parents {

// It fades in, and goes at once: these replace one another too quickly for a fade to end.
template <class Panel>
Panel& Sheet(Node& parent, std::string name) {
  Panel& panel = widgets::MakePanel<Panel>(widgets::Group(parent, std::move(name)).SetActive(false));
  panel.typeHide = PanelTransitions::TypeTransitions::None;
  panel.HandleLastPanel = false;
  return panel;
}

// The slots need 1080 x 260 at `place`; the list itself covers its parent.
PanelChildList& ChildList(Node& parent, const Placement& place);
PanelRegister& Registration(Node& parent);
PanelCreateChild& ChildForm(Node& parent);

PanelParentsMain& MainPanel(Node& parent);
PanelCustomPoster& PosterCarousel(Node& parent);
PanelChildSelection& PosterOrder(Node& parent);
PanelEmailSent& PosterReceipt(Node& parent);

}  // namespace parents
}  // namespace bawl
