/*
 * Builds the dolls' records from the game's data and changes them by name. RecordOf is the strict
 * way in for the methods that change a record, so an unknown doll throws there instead of being
 * passed over.
 */
#include "home/records/baby_manager.h"

#include "app/data/game_info_manager.h"
#include "app/player/player_manager.h"
#include "core/events/events_manager.h"

namespace bawl {

void BabyManager::GenerateBabies() {
  const GameInfoManager& info = *GameInfoManager::Instance();
  // Clearing ends every pointer into the old records, so this must not run while someone holds
  // one.
  babies.clear();
  for (const BabyData& data : info.babies) {
    // An owned doll starts purchased and seen. One that is premium but not owned starts purchased
    // and unseen, so HasNotSeenBaby is true until SeeBaby is called for it.
    babies.push_back({.babyName = data.babyName,
                      .hungryLevel = info.initStatValue,
                      .sleepLevel = info.initStatValue,
                      .dirtyLevel = info.initStatValue,
                      .boringLevel = info.initStatValue,
                      .costumeId = ToInt(data.costumeBase),
                      .purchased = data.owned || data.premium,
                      .hasSeen = data.owned});
  }
}

BabyInfo& BabyManager::RecordOf(Structs::Babies babyName) {
  BabyInfo* record = GetBaby(babyName);
  return record ? *record : throw std::out_of_range("there is no doll " + ToString(babyName));
}

void BabyManager::ResetBaby(Structs::Babies baby) {
  RecordOf(baby).ResetOutfit(GameInfoManager::Instance()->GetBaby(baby)->costumeBase);
  PlayerManager::Save();
}

void BabyManager::ResetAllBabies() {
  for (const BabyInfo& baby : babies) ResetBaby(baby.babyName);
}

void BabyManager::SeeBaby(Structs::Babies baby) {
  // Only the first sight raises the event, as the exchange returns the old flag.
  if (!std::exchange(RecordOf(baby).hasSeen, true)) EventsManager::CastOnSeeItem();
}

bool BabyManager::HasNotSeenBaby() const {
  return std::ranges::any_of(babies, [](const BabyInfo& baby) { return baby.purchased && !baby.hasSeen; });
}

}  // namespace bawl
