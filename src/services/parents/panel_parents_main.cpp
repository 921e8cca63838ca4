/*
 * Switches the main panel between its two tabs. A click on either goes through SelectTab, which
 * hides the other panels, reports the click and colours the labels, and only then is the tab's own
 * panel set up. The list of children opens and closes apart from the tabs.
 */
#include "services/parents/panel_parents_main.h"

#include "app/data/game_settings.h"
#include "engine/ui/label.h"
#include "services/analytics/analytics_manager.h"
#include "services/parents/panel_buy_babies.h"
#include "services/parents/panel_child_list.h"
#include "services/parents/panel_child_selection.h"
#include "services/parents/panel_custom_poster.h"
#include "services/parents/panel_email_sent.h"
#include "services/parents/panel_parents.h"

namespace bawl {

void PanelParentsMain::Setup() {
  ResetPanels();
  Show(0);
  // Opens the first tab as a click would, so every opening of the main panel also reports
  // "click_posters".
  OnClickPosters();
}

void PanelParentsMain::ResetPanels() {
  panelCustomPoster->Hide(true, 0, nullptr);
  panelBuyBabies->Hide(true, 0, nullptr);
  panelChildSelection->Hide(true, 0, nullptr);
  panelEmailSent->Hide(true, 0, nullptr);
}

void PanelParentsMain::SelectTab(const Label& selected, std::string interaction) {
  ResetPanels();
  AnalyticsManager::ReportInteraction(std::move(interaction));
  const auto& colors = GameSettings::Instance()->colorSettings;
  for (const Ref<Label>& tab : {postersButtonText, buyBabiesButtonText}) {
    // Labels are told apart by address, not by text, so `selected` has to be one of these two
    // members for a tab to be highlighted.
    tab->color = tab == &selected ? colors.parentsTopButtonSelected : colors.parentsTopButton;
  }
}

void PanelParentsMain::OnClickPosters() {
  SelectTab(*postersButtonText, "click_posters");
  panelCustomPoster->Setup();
}

void PanelParentsMain::OnClickBuyBabies() {
  SelectTab(*buyBabiesButtonText, "click_buy_babies");
  panelBuyBabies->Setup();
}

void PanelParentsMain::OnClickChildren() {
  // The same button closes the list again, and only opening it is reported.
  if (panelChildList->node().IsActive()) return panelChildList->Hide();
  AnalyticsManager::ReportInteraction("add_kid");
  panelChildList->Setup(false);
}

void PanelParentsMain::OnClickHome() { PanelParents::instance().Hide(); }

// SendEmail calls this once the service has accepted the poster. The choice of child then makes
// way for the message.
void PanelParentsMain::OnEmailSentOK() {
  panelChildSelection->Hide();
  panelEmailSent->Setup();
}

}  // namespace bawl
