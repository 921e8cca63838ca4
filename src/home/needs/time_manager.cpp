/*
 * Takes from each doll's needs what they lose over the whole minutes since PlayerManager's
 * lastTime, passing over dolls that CheckBlockTime holds. One Save after the loop restarts the
 * count, and the event comes last, when the records are up to date.
 */
#include "home/needs/time_manager.h"

#include "app/data/game_info_manager.h"
#include "app/player/count.h"
#include "app/player/player_manager.h"
#include "core/events/events_manager.h"
#include "core/util/tolvane_utils.h"
#include "home/needs/baby_stats_controller.h"

namespace bawl {

std::chrono::seconds TimeManager::currentTime() const {
  return PlayerManager::instance->UtcNow() - PlayerManager::instance->lastTime;
}

void TimeManager::CheckTime() {
  // The division drops the remainder: 119 s count as 1 minute. Under a minute the method returns
  // without saving, so lastTime stands and the seconds go on adding up.
  const int minutes = ClampCount(currentTime() / std::chrono::minutes(1));
  if (minutes == 0) return;
  for (const BabyInfo& baby : PlayerManager::instance->babyManager->babies) {
    if (CheckBlockTime(baby)) continue;
    for (const auto& stat : kMembers<Structs::Stats>)
      BabyStatsController::ReduceStat(baby.babyName, stat.value, minutes);
  }
  BabyStatsController::Save();
  EventsManager::CastCheckTime();
}

bool TimeManager::CheckBlockTime(const BabyInfo& baby) const {
  const auto sinceHappy = PlayerManager::instance->UtcNow() - TolvaneUtils::ParseDate(baby.lastFullStats);
  return sinceHappy <= std::chrono::minutes(GameInfoManager::Instance()->fullStatsBlockTime);
}

}  // namespace bawl
