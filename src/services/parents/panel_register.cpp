/*
 * Takes the e-mail address and the consent, and hands over to PanelParents once both are there
 * along with a child. The children are stored as they are entered, by PanelCreateChild, so only
 * the address is written here.
 */
#include "services/parents/panel_register.h"

#include "app/common/panel_show_toast.h"
#include "app/player/player_manager.h"
#include "app/shell/menu_director.h"
#include "engine/engine.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui_image.h"
#include "services/analytics/analytics_events.h"
#include "services/analytics/analytics_manager.h"
#include "services/parents/panel_child_list.h"
#include "services/parents/panel_parents.h"
#include "services/parents/typed_text.h"

namespace bawl {

void PanelRegister::Setup() {
  ParentsEnteredEvent().Log();
  const UserManager& account = *PlayerManager::instance->userManager;
  // The form stores the address only after every check has passed, so a stored address and a child
  // are enough to skip it, and consent is not asked for again.
  if (!account.children.empty() && !account.email.empty()) return PanelParents::instance().OnRegisterOK();
  panelChildList->Setup(false);
  Show(0);
}

void PanelRegister::OnPrivacyValueChanged(bool state) {
  if (state) AnalyticsManager::ReportInteraction("privacy_policy_check");
  // The mark follows the toggle itself, not the `state` passed in.
  checkPrivacy->node().SetActive(privacyToggle->isOn());
}

void PanelRegister::OnClickRegister() {
  if (!CheckRequirements()) return;
  // Trimmed just as in the check, so what is stored is exactly what was accepted. It has to be
  // stored before OnRegisterOK, which sends the account.
  PlayerManager::instance->userManager->email = Trimmed(email->text());
  PlayerManager::Save();
  PanelParents::instance().OnRegisterOK();
  Hide();
}

bool PanelRegister::CheckRequirements() const {
  // Always returns false, so that a failed check can show its toast and give its result in one
  // statement.
  const auto refuse = [this](std::string_view term) {
    MenuDirector::instance->panelShowToast->ShowToast(engine().localization().Translate(term), 0);
    return false;
  };
  // Either a bare address or a name followed by an address in angle brackets will do.
  if (!IsMailbox(Trimmed(email->text()))) return refuse("Toast_ValidEmail");
  if (PlayerManager::instance->userManager->children.empty()) return refuse("Toast_NoChild");
  if (!privacyToggle->isOn()) return refuse("Toast_PrivacyPolicy");
  return true;
}

}  // namespace bawl
