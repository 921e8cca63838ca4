/*
 * Passes a tap on a tab to the current dresser, and keeps the tab's color and badge up to date.
 */
#include "home/dresser/category_ui.h"

#include "app/data/game_settings.h"
#include "app/player/player_manager.h"
#include "core/events/events_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "home/dresser/dresser.h"
#include "home/dresser/dresser_baby.h"

namespace bawl {

void CategoryUI::WhenActivated() {
  ListenWhileActive(EventsManager::OnSeeItem, &CategoryUI::RefreshBadge);
  // Items seen while the tab was inactive raised no refresh here, so it catches up.
  RefreshBadge();
}

void CategoryUI::OnClickCategory() {
  Dresser::Current().OnCategoryClicked(category);
  // Has to follow the dresser's call, which resets every tab, this one included.
  SetChosen(true);
}

void CategoryUI::SetChosen(bool chosen) {
  const auto& colors = GameSettings::Instance()->colorSettings;
  // The chosen tab cannot be tapped again.
  button->interactable = !chosen;
  icon->color = chosen ? colors.dresserCategorySelected : colors.dresserCategory;
}

void CategoryUI::RefreshBadge() {
  newIcon->SetActive(PlayerManager::instance->itemManager->HasNotSeenItem(category, DresserBaby::instance->idBaby));
}

}  // namespace bawl
