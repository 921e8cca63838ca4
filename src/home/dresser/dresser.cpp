/*
 * Switches a dresser between categories: the tabs are reset, the category is stored, and the
 * derived dresser fills the grid.
 */
#include "home/dresser/dresser.h"

#include "core/enum_names.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "home/directors/game_director.h"
#include "home/dresser/category_ui.h"
#include "home/dresser/item_ui.h"
#include "home/dresser/panel_dresser.h"
#include "home/photos/panel_dresser_photos.h"

namespace bawl {

Dresser& Dresser::Current() {
  if (GameDirector::instance->wardrobeOpened) return PanelDresser::instance();
  return PanelDresserPhotos::instance();
}

void Dresser::OnCategoryClicked(Structs::CategoryTypes category) {
  for (const Ref<CategoryUI>& tab : categories) tab->ResetCategory();
  // Stored before the grid is filled, since ClearGrid takes the title from it.
  currentCategory = category;
  FillGrid();
}

void Dresser::ClearGrid() {
  for (const Ref<ItemUI>& cell : items) cell->node().SetActive(false);
  grid->SetOffset(0);
  // The term is built from the category's name, as in "WardrobeCategoryBody", so renaming a
  // category needs a new term.
  title->SetTerm("WardrobeCategory" + ToString(currentCategory));
}

// Goes through the tab's own click, so that it is also marked as chosen; the dresser's handler
// alone would leave every tab reset.
void Dresser::TapCurrentTab() { categories.at(ToInt(currentCategory))->OnClickCategory(); }

}  // namespace bawl
