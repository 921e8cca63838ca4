/*
 * Raises and lowers the needs in a doll's stored record, clamping each result. ReduceStat turns
 * minutes into an amount and passes it to SubtractStat; gains go through AddStat, which also
 * reports and saves. The lowering calls leave saving to their caller, so a pass over many needs
 * can end with a single Save.
 */
#include "home/needs/baby_stats_controller.h"

#include "app/data/game_info_manager.h"
#include "app/player/player_manager.h"
#include "services/analytics/qv_analytics_manager.h"

namespace bawl {
namespace {

using Structs::Babies;
using Structs::Stats;

float* NeedOf(Babies baby, Stats stat) { return PlayerManager::instance->babyManager->RecordOf(baby).Need(stat); }

float LossPerMinute(Stats stat) {
  const GameInfoManager& info = *GameInfoManager::Instance();
  switch (stat) {
    case Stats::DirtyLevel:
      return info.dirtyPercentLostPerMin;
    case Stats::HungryLevel:
      return info.hungryPercentLostPerMin;
    case Stats::SleepLevel:
      return info.sleepPercentLostPerMin;
    case Stats::BoringLevel:
      return info.boringPercentLostPerMin;
  }
  // A stat without a rate loses nothing, so CheckTime can run through every member of Stats.
  return 0;
}

}  // namespace

void BabyStatsController::SubtractStat(Babies baby, Stats stat, float amount) {
  if (float* need = NeedOf(baby, stat)) *need = Clamp01(*need - amount);
}

void BabyStatsController::ReduceStat(Babies baby, Stats stat, int minutes) {
  SubtractStat(baby, stat, LossPerMinute(stat) * static_cast<float>(minutes));
}

void BabyStatsController::AddStat(Babies baby, Stats stat, float amount) {
  if (float* need = NeedOf(baby, stat)) {
    // The exchange keeps the old value for the report: 0.9 plus 0.3 is stored as 1, and analytics
    // gets 0.9 and 1.
    const float before = std::exchange(*need, Clamp01(*need + amount));
    QVAnalyticsManager::Instance().TryLogStatBarFilled(baby, stat, before, *need);
  }
  Save();
}

void BabyStatsController::GainBoringStat(Babies baby) {
  AddStat(baby, Stats::BoringLevel, GameInfoManager::Instance()->boringPercentGainPercent);
}

void BabyStatsController::Save() {
  // The time is stamped before saving so that both go out together. AddStat comes through here
  // too, so a gain also restarts the count of time away.
  PlayerManager::instance->lastTime = PlayerManager::instance->UtcNow();
  PlayerManager::Save();
}

}  // namespace bawl
