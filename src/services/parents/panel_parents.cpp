/*
 * Leads from the entrance through the age gate and registration to the main panel. Each step hides
 * all the panels before it opens the next, so no two steps show at once.
 */
#include "services/parents/panel_parents.h"

#include "services/analytics/analytics_manager.h"
#include "services/parents/panel_age.h"
#include "services/parents/panel_child_selection.h"
#include "services/parents/panel_create_child.h"
#include "services/parents/panel_parents_main.h"
#include "services/parents/panel_register.h"

namespace bawl {

void PanelParents::Setup() {
  ResetPanels();
  panelInit->SetActive(true);
  Show(0);
}

void PanelParents::ResetPanels() {
  panelInit->SetActive(false);
  panelRegister->Hide(true, 0, nullptr);
  panelParentsMain->Hide(true, 0, nullptr);
  panelCreateChild->Hide(true, 0, nullptr);
  // The age panel is made on demand, so it is hidden only if it exists.
  if (PanelAge::IsInstantiate()) PanelAge::instance().Hide(true, 0, nullptr);
}

void PanelParents::OnClickInitButton() {
  PanelAge::instance().Setup([self = Ref(*this)] { self->OnAgeOK(); });
}

void PanelParents::OnAgeOK() {
  ResetPanels();
  // For an account that is already complete, this goes straight on to OnRegisterOK, so the main
  // panel may be open by the time it returns.
  panelRegister->Setup();
}

void PanelParents::OnRegisterOK() {
  AnalyticsManager::ReportInteraction("register_parent");
  ResetPanels();
  panelParentsMain->Setup();
  // Nothing waits for this request: the main panel is already open, and a failure changes nothing
  // on it.
  panelParentsMain->panelChildSelection->UpdateUserData(nullptr);
}

}  // namespace bawl
