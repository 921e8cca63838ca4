/*
 * Keeps, for each item of the game's tables, whether it is owned and whether the child has seen
 * it. Generating the defaults makes one record per table entry; buying sets the first flag and
 * looking at the item sets the second. An item that is owned but not yet seen counts as new, which
 * is what the two HasNotSeen queries look for.
 */
#include "app/player/item_manager.h"

#include "app/data/game_info_manager.h"
#include "app/data/item_tables.h"
#include "app/player/player_manager.h"
#include "core/events/events_manager.h"

namespace bawl {
namespace {

using Structs::CategoryTypes;

template <class Record, class Info>
void Generate(std::vector<Record>& records, const std::vector<Info>& table) {
  records.clear();
  for (const Info& info : table) {
    bool owned = info.owned;
    // Only some tables have a premium field, so it is read where it exists; such items start out
    // owned.
    if constexpr (requires { info.premium; }) owned |= info.premium;
    // What is owned from the start also counts as seen, so that it is not announced as new.
    records.push_back({info.item, {.purchased = owned, .hasSeen = owned}});
  }
}

// Relies on the order of the enum: a dresser category must be declared between Costume and
// Backgrounds.
bool IsInDresser(CategoryTypes category) {
  return category >= CategoryTypes::Costume && category <= CategoryTypes::Backgrounds;
}

// Only costumes are tied to certain dolls; the overload below lets any other item suit them all.
bool Suits(Structs::CostumeItems costume, Structs::Babies baby) {
  return GameInfoManager::Instance()->GetCostume(costume)->Suits(baby);
}

bool Suits(auto, Structs::Babies) { return true; }

}  // namespace

void ItemManager::GenerateDefaultItems() {
  const GameInfoManager& info = *GameInfoManager::Instance();
  GenerateDefaultClothingItems();
  Generate(foods, info.foods);
  Generate(decorations, info.decorations);
  Generate(backgrounds, info.backgrounds);
}

void ItemManager::GenerateDefaultClothingItems() {
  const GameInfoManager& info = *GameInfoManager::Instance();
  Generate(costumes, info.costumes);
  Generate(bodies, info.bodies);
  Generate(tops, info.tops);
  Generate(shoes, info.shoes);
  Generate(miscAccesories, info.miscAccesories);
  Generate(handsAccesories, info.handsAccesories);
}

void ItemManager::MarkSpecificItemAsPurchased(CategoryTypes category, int index) {
  const GameInfoManager& info = *GameInfoManager::Instance();
  if (IsInDresser(category)) {
    // The index is a position in the game's table, not an item id, so it is turned into the id
    // first. The record must exist already, because the pointer is used without a check; the
    // default items have to be generated before this.
    VisitItems(info, category,
               [&](const auto& table) { GetItemData(category, ToInt(table.at(index).item))->purchased = true; });
  } else if (category == CategoryTypes::Babies) {
    PlayerManager::instance->babyManager->RecordOf(info.GetBabyByIndex(index).babyName).purchased = true;
  }
  PlayerManager::Save();
}

void ItemManager::SeeItem(CategoryTypes category, int itemId) {
  // Outside the dresser, or for an unknown id, there is no state to mark and no event is cast.
  ItemData* state = IsInDresser(category) ? GetItemData(category, itemId) : nullptr;
  if (!state) return;
  state->hasSeen = true;
  EventsManager::CastOnSeeItem();
}

bool ItemManager::HasNotSeenItem(CategoryTypes category, Structs::Babies idBaby) const {
  const auto isNew = [&](const auto& record) {
    return record.itemData.purchased && !record.itemData.hasSeen && Suits(record.item, idBaby);
  };
  bool found = false;
  VisitItems(*this, category, [&](const auto& records) { found = std::ranges::any_of(records, isNew); });
  // The category is checked last, so a match in a list outside the dresser, such as food, does not
  // count.
  return found && IsInDresser(category);
}

bool ItemManager::HasNotSeenAnyItem(Structs::Babies idBaby, bool withBackgrounds) const {
  // Goes through the whole enum, since HasNotSeenItem answers false for categories outside the
  // dresser.
  return std::ranges::any_of(kMembers<CategoryTypes>, [&](const auto& category) {
    return (withBackgrounds || category.value != CategoryTypes::Backgrounds) && HasNotSeenItem(category.value, idBaby);
  });
}

ItemManager::ItemData* ItemManager::GetItemData(CategoryTypes category, int itemId) {
  ItemData* state = nullptr;
  VisitItems(*this, category, [&]<class Item>(std::vector<Record<Item>>& records) {
    // The pointer leads into the live list, so it must not be kept across a call that regenerates
    // the records. It stays null if no record has that id.
    if (auto* record = FindItem(records, static_cast<Item>(itemId))) state = &record->itemData;
  });
  return state;
}

}  // namespace bawl
