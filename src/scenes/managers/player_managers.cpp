#include "scenes/managers/player_managers.h"

#include "app/data/data_asset.h"
#include "app/player/player_manager.h"
#include "engine/scene/node.h"
#include "home/needs/time_manager.h"
#include "home/tasks/task_manager.h"
#include "services/analytics/analytics_manager.h"

namespace bawl {
namespace {

void Analytics(Node& node) {
  node.Add<PersistentDataObject>();
  node.Add<AnalyticsManager>();
}

void Player(Node& node) {
  auto& player = node.Add<PlayerManager>();
  player.babyManager = node.Add<BabyManager>();
  player.petManager = node.Add<PetManager>();
  player.itemManager = node.Add<ItemManager>();
  player.userManager = node.Add<UserManager>();
  player.dataManager = node.Add<DataManager>();
  player.rateUsManager = node.Add<RateUsManager>();
  player.happinessManager = node.Add<HappinessManager>();
  player.happinessManager->happinessInfo = ReadData<HappinessGiftsInfo>(player.resources());
  node.Add<TimeManager>();
}

void DailyTasks(Node& node) { node.Add<TaskManager>(); }

}  // namespace

void AddPlayerManagers(Node& parent) {
  parent.Assemble("Analytics", Analytics);
  parent.Assemble("Player", Player);
  parent.Assemble("DailyTasks", DailyTasks);
}

}  // namespace bawl
