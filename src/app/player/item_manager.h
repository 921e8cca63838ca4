#pragma once

#include "app/data/lookup.h"
#include "app/player/item_records.h"
#include "engine/scene/component.h"

namespace bawl {

// Which items the child owns and has looked at. A lookup gives null, or -1, for an item that the game's data lacks.
class ItemManager : public Component, public ItemRecords {
 public:
  void GenerateDefaultItems();
  void GenerateDefaultClothingItems();

  // `index` is the item's, or the doll's, position in the game's data. Food is paid by the helping and is left as it
  // is. Saves.
  void MarkSpecificItemAsPurchased(Structs::CategoryTypes category, int index);
  // `itemId` is the item's value; -1 is ignored. It does not save.
  void SeeItem(Structs::CategoryTypes category, int itemId);
  // Whether there is something new to wear or pose with. A costume counts only if that doll may wear it.
  bool HasNotSeenItem(Structs::CategoryTypes category, Structs::Babies idBaby) const;
  bool HasNotSeenAnyItem(Structs::Babies idBaby, bool withBackgrounds) const;

  // By the item's value, in any category.
  ItemData* GetItemData(Structs::CategoryTypes category, int itemId);

  FoodItemData* GetFood(Structs::FoodItems item) { return FindItem(foods, item); }
  DecorationItemData* GetDecoration(Structs::DecorationItems item) { return FindItem(decorations, item); }
  CostumeItemData* GetCostume(Structs::CostumeItems item) { return FindItem(costumes, item); }
  BodyItemData* GetBody(Structs::BodyItems item) { return FindItem(bodies, item); }
  TopItemData* GetTop(Structs::TopItems item) { return FindItem(tops, item); }
  ShoesItemData* GetShoes(Structs::ShoesItems item) { return FindItem(shoes, item); }
  MiscItemData* GetMiscAccesory(Structs::MiscItems item) { return FindItem(miscAccesories, item); }
  HandsItemData* GetHandsAccesory(Structs::HandsItems item) { return FindItem(handsAccesories, item); }
  BackgroundItemData* GetBackground(Structs::BackgroundItems item) { return FindItem(backgrounds, item); }

  int GetFoodIndex(Structs::FoodItems item) const { return FindItemIndex(foods, item); }
  int GetDecorationIndex(Structs::DecorationItems item) const { return FindItemIndex(decorations, item); }
  int GetCostumeIndex(Structs::CostumeItems item) const { return FindItemIndex(costumes, item); }
  int GetBodyIndex(Structs::BodyItems item) const { return FindItemIndex(bodies, item); }
  int GetTopIndex(Structs::TopItems item) const { return FindItemIndex(tops, item); }
  int GetShoesIndex(Structs::ShoesItems item) const { return FindItemIndex(shoes, item); }
  int GetMiscAccesoryIndex(Structs::MiscItems item) const { return FindItemIndex(miscAccesories, item); }
  int GetHandsAccesoryIndex(Structs::HandsItems item) const { return FindItemIndex(handsAccesories, item); }
  int GetBackgroundIndex(Structs::BackgroundItems item) const { return FindItemIndex(backgrounds, item); }
};

}  // namespace bawl
