/*
 * Turns filled needs and accepted letters into points, and points into gifts. CheckStatLevels uses
 * up happinessGainPending and, like GainHappiness, adds its points through Gain, which saves.
 * CheckUnlockGift then weighs the count against the first gift not owned but does not spend it, so
 * ResetHappinessBar has to follow before the next gift is tried.
 */
#include "home/needs/happiness_manager.h"

#include "app/player/count.h"
#include "app/player/player_manager.h"
#include "core/util/tolvane_utils.h"
#include "services/analytics/analytics_events.h"
#include "services/analytics/analytics_manager.h"

namespace bawl {

using Structs::Babies;

void HappinessManager::SetHappinessAmount(int amount) { _happinessAmount = ClampCount(amount); }

bool HappinessManager::CheckStatLevels(Babies babyId, float level) {
  if (!BabyInfo::IsFull(level)) return false;
  // The bar is full, but this doll has no gain waiting: the answer is still true, and no points
  // are added.
  if (babyId != happinessGainPending) return true;

  BabyInfo& baby = PlayerManager::instance->babyManager->RecordOf(babyId);
  const std::string now = TolvaneUtils::TextDate(PlayerManager::instance->UtcNow());
  // Clearing the pending doll makes the gain happen once: a second call for the same full bar
  // stops at the check above.
  happinessGainPending = Babies::All;
  // TimeManager::CheckBlockTime reads this date to keep the doll's needs from falling for a while.
  baby.lastFullStats = now;
  if (baby.AreAllNeedsFull() && !baby.hasLetter && CheckLastLetter(baby)) {
    baby.hasLetter = true;
    baby.lastLetter = now;
  }
  // Gain saves, so it comes after the changes to the record and stores the dates and the letter
  // with the points.
  Gain(happinessInfo.happinessGain, "House");
  return true;
}

bool HappinessManager::CheckLastLetter(const BabyInfo& baby) const {
  const auto sinceLetter = PlayerManager::instance->UtcNow() - TolvaneUtils::ParseDate(baby.lastLetter);
  return sinceLetter > std::chrono::hours(happinessInfo.letterHoursInterval);
}

void HappinessManager::ReadLetter(Babies babyId) {
  BabyInfo& baby = PlayerManager::instance->babyManager->RecordOf(babyId);
  baby.showLetter = baby.hasLetter = false;
  PlayerManager::Save();
  ReadHappinessLetterEvent(babyId).Log();
}

void HappinessManager::GainHappiness() { Gain(happinessInfo.happinessGainLetter, "Letter"); }

const HappinessManager::HappinessGift* HappinessManager::GetCurrentGift() const {
  return FindRecord(happinessInfo.gifts, false, &HappinessGift::isPurchased);
}

const HappinessManager::HappinessGift* HappinessManager::CheckUnlockGift() {
  const HappinessGift* gift = GetCurrentGift();
  // Reaching the price exactly is enough: 50 points unlock a gift of 50, 49 do not.
  if (!gift || _happinessAmount < gift->happinessAmount) return nullptr;
  gift->SetPurchased();
  PlayerManager::Save();
  if (AnalyticsManager::instance) AnalyticsManager::instance->HappinessReward(gift->item.itemName.itemName);
  return gift;
}

void HappinessManager::ResetHappinessBar() {
  _happinessAmount = 0;
  PlayerManager::Save();
}

void HappinessManager::Gain(int points, const std::string& gainType) {
  // The sum is made in 64 bits, so it cannot overflow before ClampCount brings it back into range.
  _happinessAmount = ClampCount(std::int64_t{_happinessAmount} + points);
  PlayerManager::Save();
  if (AnalyticsManager::instance) AnalyticsManager::instance->HappinessGain(gainType);
}

}  // namespace bawl
