// What the house's dresser and the photo booth's have in common: a tab for each category, and one grid of cells that
// shows the items of the chosen tab.
#pragma once

#include <vector>

#include "app/data/structs.h"
#include "engine/scene/component.h"

namespace bawl {

class BabySkinManager;
class CategoryUI;
class ItemUI;
class Label;
class ScrollView;
struct BabyInfo;

class Dresser {
 public:
  // The one that tabs and cells work for: the house's while the wardrobe is open, or else the photo booth's.
  static Dresser& Current();

  Ref<Label> title;
  Ref<ScrollView> grid;
  std::vector<Ref<ItemUI>> items;           // Cell i shows item i of the category's table.
  std::vector<Ref<CategoryUI>> categories;  // By the category's value.
  Structs::CategoryTypes currentCategory = Structs::CategoryTypes::Body;

  // Resets every tab and shows that category.
  void OnCategoryClicked(Structs::CategoryTypes category);

  // The doll being dressed, and the record that her clothes are written to.
  virtual BabySkinManager& Doll() const = 0;
  virtual BabyInfo& Record() const = 0;

 protected:
  ~Dresser() = default;

  virtual void FillGrid() = 0;
  // Hides every cell, and names the current category.
  void ClearGrid();
  void TapCurrentTab();
};

}  // namespace bawl
