#pragma once

#include <vector>

#include "app/data/game_records.h"

namespace bawl {

// What caring for the dolls earns: points, and the ladder of gifts that the points climb.
struct HappinessGiftsInfo {
  static constexpr const char* kFile = "data/happiness_gifts.json";

  struct HappinessGift {
    // The name of the item's sprite.
    std::string icon() const;
    // Whether the child owns the item.
    bool isPurchased() const;
    // Gives the child the item, marked as new. The caller saves.
    void SetPurchased() const;
    void UnlockGift() const { SetPurchased(); }

    int happinessAmount = 0;  // The points it takes, counted from the gift before.
    ItemShopInfo item;
  };

  int happinessGain = 1;        // For a need filled.
  int happinessGainLetter = 1;  // For a letter accepted.
  int letterHoursInterval = 2;
  std::vector<HappinessGift> gifts;
};

void ReadFields(DataReader& in, HappinessGiftsInfo& info);

}  // namespace bawl
