// The main panel of the parents' area: a tab of posters, a tab of shops, and the list of children.
#pragma once

#include "core/ui/panel_transitions.h"

namespace bawl {

class Label;
class PanelBuyBabies;
class PanelChildList;
class PanelChildSelection;
class PanelCustomPoster;
class PanelEmailSent;

class PanelParentsMain : public PanelTransitions {
 public:
  Ref<Label> postersButtonText, buyBabiesButtonText;
  Ref<PanelCustomPoster> panelCustomPoster;
  Ref<PanelBuyBabies> panelBuyBabies;
  Ref<PanelChildList> panelChildList;
  Ref<PanelChildSelection> panelChildSelection;
  Ref<PanelEmailSent> panelEmailSent;

  void Setup();
  // All but the list of children, which only its own button hides.
  void ResetPanels();
  void OnClickPosters();
  void OnClickBuyBabies();
  void OnClickChildren();
  void OnClickHome();
  void OnEmailSentOK();

 private:
  void SelectTab(const Label& selected, std::string interaction);
};

}  // namespace bawl
