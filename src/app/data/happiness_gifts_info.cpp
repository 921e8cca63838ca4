/*
 * Links the gifts, which name their items as text, to the game's records and to what the player
 * owns. A name is parsed into its category's enumeration, looked up in the game's table, and its
 * number then finds the player's state. Reading a gift uses the same lookup, so GameInfoManager's
 * item tables must be filled before the gifts are read.
 */
#include "app/data/happiness_gifts_info.h"

#include "app/data/game_info_manager.h"
#include "app/data/item_tables.h"
#include "app/player/player_manager.h"
#include "core/events/events_manager.h"

namespace bawl {
namespace {

using Structs::CategoryTypes;

constexpr int kMostPoints = 1000;

// The value of the item that a gift names, if the game has a record of it.
std::optional<int> ItemValue(CategoryTypes category, std::string_view name) {
  // Stays empty if the name is no member of the category's enumeration, if the table has no such
  // record, or for Babies, where the visitor is never called.
  std::optional<int> value;
  VisitItems(*GameInfoManager::Instance(), category, [&]<class Record>(const std::vector<Record>& table) {
    // The record type of the visited table decides which enumeration the name is parsed as. For
    // Food, "Cherry" becomes FoodItems::Cherry, and the result is 2 if the table has it.
    const auto item = ParseEnum<decltype(Record::item)>(name);
    if (item && FindItem(table, *item)) value = ToInt(*item);
  });
  return value;
}

ItemManager::ItemData* OwnedStateOf(const ItemShopInfo& item) {
  const auto category = ParseEnum<CategoryTypes>(item.itemType.itemType);
  const auto value = category ? ItemValue(*category, item.itemName.itemName) : std::nullopt;
  // A value exists only if the category was parsed, so both can be dereferenced here.
  return value ? PlayerManager::instance->itemManager->GetItemData(*category, *value) : nullptr;
}

}  // namespace

std::string HappinessGiftsInfo::HappinessGift::icon() const {
  const std::string& name = item.itemName.itemName;
  // Backgrounds have a sprite name of their own in their record; other items use their own name as
  // the sprite.
  if (ParseEnum<CategoryTypes>(item.itemType.itemType) != CategoryTypes::Backgrounds) return name;
  return GameInfoManager::Instance()->GetBackground(ParseEnum<Structs::BackgroundItems>(name).value())->icon;
}

bool HappinessGiftsInfo::HappinessGift::isPurchased() const {
  const auto* state = OwnedStateOf(item);
  return state && state->purchased;
}

void HappinessGiftsInfo::HappinessGift::SetPurchased() const {
  if (auto* state = OwnedStateOf(item)) state->purchased = true;
  // Cast after the flag is set, so that listeners already find the item owned.
  EventsManager::CastOnSeeItem();
}

static void ReadFields(DataReader& in, HappinessGiftsInfo::HappinessGift& gift) {
  CategoryTypes category{};
  std::string& name = gift.item.itemName.itemName;
  in.InRange("happinessAmount", gift.happinessAmount, 1, kMostPoints);
  in.Required("itemType", category);
  in.Required("itemName", name);
  // Read as an enumeration but kept as text, because ItemShopInfo holds strings; OwnedStateOf
  // parses it back.
  gift.item.itemType.itemType = ToString(category);
  // A gift that can never be owned would end the ladder there.
  if (!ItemValue(category, name)) in.Reject("itemName", "expected an item of the category " + ToString(category));
}

void ReadFields(DataReader& in, HappinessGiftsInfo& info) {
  in.Optional("happinessGain", info.happinessGain);
  in.Optional("happinessGainLetter", info.happinessGainLetter);
  in.Optional("letterHoursInterval", info.letterHoursInterval);
  in.Required("gifts", info.gifts);
}

}  // namespace bawl
