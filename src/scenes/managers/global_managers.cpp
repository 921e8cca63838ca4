#include "scenes/managers/global_managers.h"
#include "cinema/game_data_manager.h"
#include "scenes/world/world_scene.h"

#include "app/shell/atlas_manager.h"
#include "app/shell/device_manager.h"
#include "app/shell/game_manager.h"
#include "app/shell/global_directors.h"
#include "app/shell/scene_loader.h"
#include "app/sound/sound_manager.h"
#include "core/events/update_manager.h"
#include "core/input/swipe_listener.h"
#include "core/input/touch_manager.h"
#include "home/directors/game_director.h"
#include "home/rewards/coin_gift_popup.h"
#include "home/tasks/task_manager.h"
#include "scenes/managers/player_managers.h"
#include "scenes/services/outside_services.h"
#include "services/analytics/analytics_manager.h"

namespace bawl {
namespace {

void Shell(Node& node) {
  node.Add<UpdateManager>();
  node.Add<TouchManager>();
  node.Add<SwipeListener>();
  node.Add<SoundManager>();
  node.Add<GameManager>();
  node.Add<DeviceManager>();
  node.Add<AtlasManager>();
  node.Add<GameDataManager>();
  node.Add<SceneLoader>();
  node.Add<GameDirector>();
}

}  // namespace

void GlobalManagers(Node& root) {
  Node& managers = root.AddChild("Managers").SetActive(false);
  root.Add<GlobalDirectors>().geo = managers;
  managers.Assemble("Shell", Shell);
  managers.Assemble("WorldColors", WorldColors);
  AddPlayerManagers(managers);
  AddOutsideServices(managers);

  managers.GetBelow<TaskManager>()->presentCoins = [persistent = Ref(root)](int coins) {
    return CoinGiftPopup::Offer(persistent, coins, CoinGiftPopup::PopupType::NoAd, 0, "collect_daily");
  };

  auto& analytics = *managers.GetBelow<AnalyticsManager>();
  analytics.currentWorld = [] { return static_cast<Structs::Worlds>(SceneLoader::instance->currentWorld); };
  analytics.currentBaby = [] { return GameDirector::instance->idBaby; };
}

}  // namespace bawl
