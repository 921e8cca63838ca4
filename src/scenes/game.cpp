/*
 * Assembles one run of the game in a fixed order. The constructor first hands the engine, or parts
 * of its platform, to the managers that are reached statically, then checks the data, then defines
 * the scenes. Defining loads no first scene: that waits for Start, which asks for the splash
 * screen.
 */
#include "scenes/game.h"

#include "app/data/check_game_data.h"
#include "app/shell/scene_loader.h"
#include "app/sound/sound_bank.h"
#include "cinema/cinema_video_cache.h"
#include "core/run_state.h"
#include "core/singleton/singleton.h"
#include "core/singleton/singleton_scriptable_object.h"
#include "core/time/time_scale_manager.h"
#include "core/util/player_prefs_x.h"
#include "core/util/tolvane_utils.h"
#include "engine/scene/scenes.h"
#include "platform/paths.h"
#include "scenes/cast/foods.h"
#include "scenes/cinema/cinema_scene.h"
#include "scenes/dresser/dressing_up.h"
#include "scenes/home/home_scene.h"
#include "scenes/menu/menu_scene.h"
#include "scenes/minigames/minigames.h"
#include "scenes/services/outside_services.h"
#include "scenes/splash/splash_scene.h"
#include "scenes/world/world_scene.h"
#include "services/analytics/qv_analytics_manager.h"

namespace bawl {
namespace {

void AttachStatics(Engine& engine) {
  const platform::Platform& platform = engine.platform();
  PlayerPrefsX::Attach(platform.preferences);
  ScriptableObjects::Attach(engine.resources());
  SingletonBase::Attach(engine);
  SoundBank::Attach(engine);
  TimeScaleManager::Attach(engine);
  TolvaneUtils::Attach(platform);
  CinemaVideoCache::Attach(platform);
  QVAnalyticsManager::Attach(platform.paths.data);
  AttachOutsideServices(engine);
}

void DefineScenes(Scenes& scenes) {
  DefineFoods(scenes);
  scenes.Define(SceneLoader::kSplashScene, SplashScene);
  DefineWorldScenes(scenes);
  DefineDressingUp(scenes);
  DefineCinema(scenes);
  DefineMenu(scenes);
  DefineHomes(scenes);
  DefineMinigames(scenes);
}

}  // namespace

// Runs after the engine's destructor, since members die in reverse order of declaration. It also
// runs when CheckGameData throws, because both members are complete by the time the constructor's
// body begins.
Game::StaticsReset::~StaticsReset() { RunStateBase::ResetAll(); }

Game::Game(const platform::Platform& platform, uint64_t seed) : running(platform, seed) {
  AttachStatics(running);
  // Checked before a scene is defined, so bad data ends the construction here.
  CheckGameData(running.resources());
  DefineScenes(running.scenes());
}

void Game::Start() { running.scenes().Load(SceneLoader::kSplashScene); }

}  // namespace bawl
