/*
 * Fills one slot from the account and answers its tap. The slot's index, held against the number
 * of children, decides what it shows. A tap either opens the form for that index or makes the
 * child the selected one, which saves the player and redraws the list and the posters.
 */
#include "services/parents/button_child.h"

#include "app/player/player_manager.h"
#include "app/shell/atlas_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "services/analytics/analytics_manager.h"
#include "services/parents/panel_child_selection.h"
#include "services/parents/panel_create_child.h"
#include "services/parents/panel_custom_poster.h"
#include "services/parents/panel_parents.h"
#include "services/parents/panel_parents_main.h"

namespace bawl {

void ButtonChild::Setup(int index, bool onlySelection) {
  // A slot is set up again at every redraw, so its former listener has to go first, or one tap
  // would act several times.
  childButton->onClick.UnsubscribeAll(*this);
  Listen(childButton->onClick, [=, this] { onlySelection ? SelectChild(index) : AddChild(index); });

  const UserManager& account = *PlayerManager::instance->userManager;
  const bool isChild = index < std::ssize(account.children);
  // With two children, slots 0 and 1 show them, slot 2 offers to add one and slot 3 is hidden.
  // When choosing, slot 2 is hidden too.
  const bool isNext = index == std::ssize(account.children) && !onlySelection;
  node().SetActive(isChild || isNext);
  isChild ? childText->SetPlainText(account.children[index].name) : childText->SetTerm("ParentsZoneAddChild");
  childIcon->SetSprite(
      AtlasManager::instance->GetSprite(Structs::AtlasTypes::UI, isChild ? "btn_childrenPink" : "btn_plus"));
  checkIcon->node().SetActive(onlySelection && index == account.selectedChild);
}

void ButtonChild::AddChild(int index) {
  AnalyticsManager::ReportInteraction("register_kid");
  PanelParents::instance().panelCreateChild->Setup(index);
}

void ButtonChild::SelectChild(int index) {
  // `exchange` stores the new index and returns the old one, so a tap on the child already
  // selected ends here, with nothing saved or redrawn.
  if (std::exchange(PlayerManager::instance->userManager->selectedChild, index) == index) return;
  PlayerManager::Save();
  PanelParents::instance().panelParentsMain->panelChildSelection->Setup();
  PanelParents::instance().panelParentsMain->panelCustomPoster->UpdatePosters();
}

}  // namespace bawl
