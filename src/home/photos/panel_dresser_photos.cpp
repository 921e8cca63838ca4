/*
 * Dresses the booth's doll through the copied record that PanelPhotos keeps for the current doll,
 * so nothing chosen here reaches the player's own records by itself. Filling the grid empties it
 * at once and leaves the items to a delayed routine. Leaving and going to the camera are passed on
 * to PanelPhotos, which must exist before this panel is asked for.
 */
#include "home/photos/panel_dresser_photos.h"

#include "app/data/game_info_manager.h"
#include "core/enum_names.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "home/doll/baby_skin_manager.h"
#include "home/dresser/category_ui.h"
#include "home/dresser/dresser_baby.h"
#include "home/dresser/item_ui.h"
#include "home/photos/panel_photos.h"

namespace bawl {
namespace {

using Structs::CategoryTypes;

constexpr float kTimeToFill = 0.3f;

}  // namespace

PanelDresserPhotos& PanelDresserPhotos::instance() {
  if (!_instance) {
    Node& canvas = PanelPhotos::instance->canvasScalerPhotos->node();
    _instance = canvas.engine().scenes().Instantiate(kTemplate, canvas).Require<PanelDresserPhotos>();
  }
  return *_instance;
}

BabySkinManager& PanelDresserPhotos::Doll() const { return *PanelPhotos::instance->babySkinManager; }

// PanelPhotos must have made its copies by now, since the doll is looked up among them.
BabyInfo& PanelDresserPhotos::Record() const { return *PanelPhotos::instance->GetBaby(DresserBaby::instance->idBaby); }

void PanelDresserPhotos::Show(float delay) {
  PanelTransitions::Show(delay);
  // Each showing starts at the costumes, whichever tab was open before.
  currentCategory = CategoryTypes::Costume;
  TapCurrentTab();
}

void PanelDresserPhotos::FillGrid() { Setup(kTimeToFill); }

void PanelDresserPhotos::Setup(float time) {
  // The painted face belongs to one doll.
  if (PanelPhotos::IsMakeUpVisit()) {
    closeButton->SetActive(false);
    categories.at(ToInt(CategoryTypes::Babies))->node().SetActive(false);
  }
  ClearGrid();
  // A fill still waiting is dropped: with 0.3 s to wait, a second tab tapped after 0.2 s would
  // otherwise have the grid filled twice.
  StopRoutines();
  StartRoutine(ShowOwnedItems(time));
}

Routine PanelDresserPhotos::ShowOwnedItems(float delay) {
  co_await Seconds(delay);
  for (int i = 0; i < std::ssize(items); ++i) {
    // Setup gives the item its category and place in the list, so it has to come before the
    // question whether it is owned.
    items[i]->Setup(currentCategory, i);
    if (!items[i]->Purchased()) items[i]->node().SetActive(false);
  }
}

void PanelDresserPhotos::ExitSession() { PanelPhotos::instance->FinishSession(); }

void PanelDresserPhotos::OnClickCamera() { PanelPhotos::instance->GoPhotos(); }

void PanelDresserPhotos::OnClickResetClothes() {
  // The record goes back to the costume that belongs to the doll, and the refresh then makes the
  // model show it.
  Record().ResetOutfit(GameInfoManager::Instance()->GetBaby(Doll().skin)->costumeBase);
  Doll().RefreshSkin();
}

}  // namespace bawl
