/*
 * Checks how gifts, purchases and premium content turn into items that are owned or shown as new.
 * The tests act through the player's item manager or a gift record and read the flags back, after
 * a relaunch where saving matters. Two of them alter the game's data first, so that position and
 * identity, or premium and owned, come apart.
 */
#include "core/events/events_manager.h"
#include "tests/support/player_test.h"

namespace bawl {
namespace {

using namespace Structs;
using ItemManagerTest = PlayerTest;

HappinessGiftsInfo::HappinessGift Gift(const char* category, const char* name) {
  return {.item = {{category}, {name}}};
}

TEST_F(ItemManagerTest, AGiftShowsAsNewToTheDollsThatMayWearItUntilItIsSeen) {
  ItemManager& items = *player().itemManager;
  int refreshes = 0;
  Place().Listen(EventsManager::OnSeeItem, [&] { ++refreshes; });

  Gift("Food", "Donut").UnlockGift();
  Gift("Babies", "Pimbra").UnlockGift();
  EXPECT_TRUE(Gift("Food", "Donut").isPurchased());
  EXPECT_FALSE(Gift("Babies", "Pimbra").isPurchased());
  // Neither food nor a gift of the category Babies makes anything show as new for a doll, even
  // with backgrounds included.
  EXPECT_FALSE(items.HasNotSeenAnyItem(Babies::Pimbra, true));

  Gift("Costume", "CostumeZibbet003").UnlockGift();
  EXPECT_TRUE(items.HasNotSeenAnyItem(Babies::Zibbet, false));
  EXPECT_FALSE(items.HasNotSeenAnyItem(Babies::Pimbra, false));
  // No item has the number -1, so this call must do no harm; the next one really marks the costume
  // as seen.
  items.SeeItem(CategoryTypes::Costume, -1);
  items.SeeItem(CategoryTypes::Costume, ToInt(CostumeItems::CostumeZibbet003));
  EXPECT_FALSE(items.HasNotSeenAnyItem(Babies::Zibbet, false));

  Gift("Backgrounds", "Castle").UnlockGift();
  // The flag decides whether backgrounds count: the castle is new only when they are asked for.
  EXPECT_FALSE(items.HasNotSeenAnyItem(Babies::Pimbra, false));
  EXPECT_TRUE(items.HasNotSeenAnyItem(Babies::Pimbra, true));
  EXPECT_EQ(refreshes, 5);
}

TEST_F(ItemManagerTest, APurchaseGoesByPositionInTheDataAndIsSaved) {
  // Reversing the list sets positions apart from enum values: position 0 now holds the last shoes,
  // Shoes015, so a purchase that went by enum value would mark the wrong pair.
  std::ranges::reverse(info().shoes);
  player().itemManager->MarkSpecificItemAsPurchased(CategoryTypes::Shoes, 0);
  player().itemManager->MarkSpecificItemAsPurchased(CategoryTypes::Food, ToInt(FoodItems::Donut));
  Relaunch();
  EXPECT_TRUE(player().itemManager->GetShoes(ShoesItems::Shoes015)->itemData.purchased);
  EXPECT_FALSE(player().itemManager->GetFood(FoodItems::Donut)->itemData.purchased);
}

TEST_F(ItemManagerTest, WhatIsPremiumIsOwnedFromTheStartThoughAPremiumDollIsNew) {
  info().tops[9].premium = true;
  info().babies[0].owned = false;
  info().babies[0].premium = true;
  // The player's record is derived from the data, so the changes above only show once the defaults
  // are built again.
  player().SetDefaultData();
  EXPECT_TRUE(player().itemManager->tops[9].itemData.purchased);
  EXPECT_FALSE(player().itemManager->HasNotSeenItem(CategoryTypes::Top, Babies::Pimbra));
  EXPECT_TRUE(player().babyManager->HasNotSeenBaby());
  player().babyManager->SeeBaby(Babies::Pimbra);
  EXPECT_FALSE(player().babyManager->HasNotSeenBaby());
}

}  // namespace
}  // namespace bawl
