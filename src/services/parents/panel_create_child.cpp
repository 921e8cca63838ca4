/*
 * Edits or adds one child of the account. Setup must come first: it remembers the index and fills
 * the fields, and UpdateChild later writes them back to that same index. The player is then saved,
 * the account is sent if it has an e-mail address, and the list on screen is redrawn.
 */
#include "services/parents/panel_create_child.h"

#include "app/player/player_manager.h"
#include "engine/ui/input_field.h"
#include "services/analytics/analytics_events.h"
#include "services/parents/panel_child_list.h"
#include "services/parents/panel_child_selection.h"
#include "services/parents/panel_custom_poster.h"
#include "services/parents/panel_parents.h"
#include "services/parents/panel_parents_main.h"
#include "services/parents/panel_register.h"
#include "services/parents/typed_text.h"

namespace bawl {
namespace {

// Registration and the main panel each have their own list of children, and only the one in use is
// redrawn. The posters follow in the main panel because the name on them may have changed.
void RedrawChildren(PanelParents& area) {
  if (area.panelRegister->node().IsActive()) {
    area.panelRegister->panelChildList->Setup(false);
  } else if (area.panelParentsMain->node().IsActive()) {
    area.panelParentsMain->panelChildList->Setup(false);
    area.panelParentsMain->panelCustomPoster->UpdatePosters();
  }
}

}  // namespace

void PanelCreateChild::Setup(int childIndex) {
  index = childIndex;
  const auto& children = PlayerManager::instance->userManager->children;
  const bool exists = index < std::ssize(children);
  nameInputField->SetText(exists ? children[index].name : "");
  ageInputField->SetText(exists ? std::to_string(children[index].age) : "");
  Show(0);
}

void PanelCreateChild::UpdateChild() {
  const std::optional<int> age = ageInputField->text().empty() ? 1 : ParseWholeNumber(ageInputField->text());
  // "7 " is read as 7, but "7a" ends here, with the form still open and the account untouched.
  if (!age) return;

  UserManager& account = *PlayerManager::instance->userManager;
  // With two children, index 2 appends an empty entry for the assignment below to fill, and 3 is
  // reported as the new count. Any index beyond that makes `at` throw.
  if (index == std::ssize(account.children)) {
    ParentsChildrenAddedEvent(index + 1).Log();
    account.children.emplace_back();
  }
  account.children.at(index) = {nameInputField->text(), *age};
  PlayerManager::Save();

  PanelParents& area = PanelParents::instance();
  // During the first registration there is no address yet, and OnRegisterOK sends the whole
  // account once there is.
  if (!account.email.empty()) area.panelParentsMain->panelChildSelection->UpdateUserData(nullptr);
  RedrawChildren(area);
  Hide();
}

}  // namespace bawl
