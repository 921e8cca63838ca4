/*
 * Leads through two pages, the terms and then the privacy policy, and reports each step to both
 * analytics services. Accepting the first page swaps the panels; accepting the second records the
 * consent, hands over to MenuDirector and hides the panel.
 */
#include "app/first_run/panel_terms_and_privacy.h"

#include "app/player/player_manager.h"
#include "app/shell/menu_director.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "services/analytics/analytics_events.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/qv_analytics_manager.h"

namespace bawl {
namespace {

void Report(FTUE_STEP_NAME step, int tutorialStep) {
  AnalyticsManager::ReportFtueStep(step);
  QVAnalyticsManager::Instance().LogEvent(TutorialStepReachedEvent(tutorialStep));
}

}  // namespace

void PanelTermsAndPrivacy::Setup() {
  Report(FTUE_STEP_NAME::UserTerms, 0);
  panelTerms->SetActive(true);
  panelPrivacy->SetActive(false);
}

// The box's state drives both the tick and the accept button, so the button is there only while
// the box is ticked.
void PanelTermsAndPrivacy::OnTermsValueChanged(bool state) {
  acceptTermsButton->node().SetActive(state);
  checkTerms->node().SetActive(state);
}

void PanelTermsAndPrivacy::OnPrivacyValueChanged(bool state) {
  acceptPrivacyButton->node().SetActive(state);
  checkPrivacy->node().SetActive(state);
}

void PanelTermsAndPrivacy::OnAcceptTerms() {
  Report(FTUE_STEP_NAME::AcceptUserTerms, 1);
  panelTerms->SetActive(false);
  panelPrivacy->SetActive(true);
  // Only the one service hears of the policy being shown; tutorial step 2 waits until it is
  // accepted.
  AnalyticsManager::ReportFtueStep(FTUE_STEP_NAME::PrivacyPolicy);
}

void PanelTermsAndPrivacy::OnAcceptPrivacy() {
  Report(FTUE_STEP_NAME::AcceptPrivacyPolicy, 2);
  // Recorded first, so that the menu's Setup already finds the terms accepted.
  PlayerManager::instance->AcceptTerms();
  MenuDirector::instance->Setup();
  Hide();
}

}  // namespace bawl
