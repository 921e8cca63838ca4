// What the child owns, a record to each item of the game's data and in the same order. Field names are keys of the
// save.
#pragma once

#include <vector>

#include "app/data/structs.h"

namespace bawl {

struct ItemRecords {
  struct ItemData {
    bool purchased = false;
    bool hasSeen = false;  // An item that is owned and not seen shows as new.
  };

  template <class Item>
  struct Record {
    Item item{};
    ItemData itemData;
  };

  using FoodItemData = Record<Structs::FoodItems>;
  using DecorationItemData = Record<Structs::DecorationItems>;
  using CostumeItemData = Record<Structs::CostumeItems>;
  using BodyItemData = Record<Structs::BodyItems>;
  using TopItemData = Record<Structs::TopItems>;
  using ShoesItemData = Record<Structs::ShoesItems>;
  using MiscItemData = Record<Structs::MiscItems>;
  using HandsItemData = Record<Structs::HandsItems>;
  using BackgroundItemData = Record<Structs::BackgroundItems>;

  std::vector<FoodItemData> foods;
  std::vector<DecorationItemData> decorations;
  std::vector<CostumeItemData> costumes;
  std::vector<BodyItemData> bodies;
  std::vector<TopItemData> tops;
  std::vector<ShoesItemData> shoes;
  std::vector<MiscItemData> miscAccesories;
  std::vector<HandsItemData> handsAccesories;
  std::vector<BackgroundItemData> backgrounds;
};

}  // namespace bawl
