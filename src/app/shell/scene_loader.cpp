/*
 * Runs each scene switch as one routine behind the loading picture. The public calls go through
 * Begin, which takes the switching flag and starts the routine on the game manager. A routine then
 * builds the new scene dormant, lets it wake, unloads the old one and releases its assets, and
 * comes to Settle, which gives the flag back. A failed load goes through ReturnToLastWorld, which
 * loads an island within the same switch. Each path therefore has to reach Settle, or later
 * switches would be refused for good.
 */
#include "app/shell/scene_loader.h"

#include <fmt/format.h>

#include "app/data/game_info_manager.h"
#include "app/menu/panel_loading.h"
#include "app/player/player_manager.h"
#include "app/shell/game_manager.h"
#include "app/shell/menu_director.h"
#include "app/world/color_manager.h"
#include "app/world/panel_video.h"
#include "app/world/world_controller.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"
#include "engine/ui/pictures_ahead.h"
#include "home/directors/game_director.h"
#include "home/directors/home_director.h"
#include "home/dresser/panel_dresser.h"
#include "home/hud/panel_game.h"
#include "platform/memory.h"
#include "services/analytics/analytics_manager.h"

namespace bawl {
namespace {

using Structs::Babies;
using Structs::MiniGames;
using Structs::Worlds;

// The island plays these out before the loading picture covers it: a door opening, the camera flying in.
constexpr float kTimeToEnterHouse = 1.6f;
constexpr float kTimeToEnterCinema = 2;
constexpr float kTimeToSettle = 1;

MenuDirector& Menu() { return *MenuDirector::instance; }

void ApplyColorsOf(Babies baby) {
  if (ColorManager::instance) ColorManager::instance->ChangeColors(GameInfoManager::Instance()->GetWorldByBaby(baby));
}

}  // namespace

std::string SceneLoader::WorldScene(int worldNumber) {
  return fmt::format("{}-{}", worldNumber, ToString(static_cast<Worlds>(worldNumber)));
}

// The name has to come out the same for loading and unloading, since both go by it: index 3 gives
// 3-Home.
std::string SceneLoader::HomeScene(int sceneIndex) { return fmt::format("{}-Home", sceneIndex); }

std::string SceneLoader::MinigameScene(MiniGames miniGame) {
  return fmt::format("{}-Game{}", ToInt(miniGame), ToString(miniGame));
}

std::string SceneLoader::lastWorldScene() const { return WorldScene(PlayerManager::instance->lastWorld()); }

void SceneLoader::WhenWoken() { instance = *this; }

bool SceneLoader::LoadWorld(int worldNumber, std::string unloadScene, std::function<void()> endAction) {
  return Begin(DoLoadWorld(worldNumber, std::move(unloadScene), std::move(endAction)));
}

bool SceneLoader::LoadHome(bool fromWorld, int sceneIndex, Babies idBaby, std::string unloadScene) {
  return Begin(DoLoadHome(fromWorld, sceneIndex, idBaby, std::move(unloadScene)));
}

bool SceneLoader::LoadMinigame(MiniGames miniGame, std::string unloadScene) {
  return Begin(DoLoadMinigame(miniGame, std::move(unloadScene)));
}

bool SceneLoader::LoadPhotos(std::string unloadScene) { return Begin(DoLoadPhotos(std::move(unloadScene))); }

bool SceneLoader::LoadCinema(bool fromWorld) { return Begin(DoLoadCinema(fromWorld)); }

bool SceneLoader::Begin(Routine routine) {
  // Sets the flag and reads its former value in one step. When it was already set, the routine is
  // dropped without being given to the game manager, and the running switch keeps the flag.
  if (std::exchange(switching, true)) return false;
  GameManager::instance->StartRoutine(std::move(routine));
  return true;
}

Routine SceneLoader::DoLoadWorld(int worldNumber, std::string unloadScene, std::function<void()> endAction) {
  const auto world = static_cast<Worlds>(worldNumber);
  // Read before SetLastWorld below replaces it, as the way back if the new island fails.
  const int worldBefore = PlayerManager::instance->lastWorld();
  Menu().panelLoading->ShowPanelWorld(world, 0);
  currentWorld = worldNumber;
  PlayerManager::instance->SetLastWorld(worldNumber);
  if (world == Worlds::OrbelWorld && !PanelVideo::IsInstantiate()) WorldController::StartBlizzard();

  const bool brought = co_await Bring(currentWorldScene());
  // Going back is tried only for a different island that is not negative. With 2 before and 4
  // asked for, a failure of 4 restores 2 and loads it in a nested run, where both numbers are 2.
  // If that fails as well, the run carries on to Settle rather than nesting again, so the switch
  // still ends.
  if (!brought && worldBefore != worldNumber && worldBefore >= 0) {
    PlayerManager::instance->SetLastWorld(worldBefore);
    co_return co_await ReturnToLastWorld(unloadScene);
  }
  // Taken before the unloading, so that the time it needs counts towards settling.
  const double arrived = Now();
  co_await UnloadAndRelease(unloadScene);
  co_await Settle(arrived);
  Menu().ShowMainPanel();
  if (PanelDresser::IsIntantiate()) PanelDresser::instance().Hide(true, 0, nullptr);
  // Settle has cleared the flag by now, so the action may request another switch.
  if (endAction) endAction();
}

Routine SceneLoader::DoLoadHome(bool fromWorld, int sceneIndex, Babies idBaby, std::string unloadScene) {
  currentHome = sceneIndex;
  // The house is built while the island plays the way in, and wakes behind the loading picture.
  const auto load = Prepare(currentHomeScene());
  Menu().panelLoading->PrepareDefaultPanel();
  // The menu keeps the house's buttons, whose pictures went while they were not shown.
  if (GameDirector::instance->panelGame) DecodePicturesAhead(GameDirector::instance->panelGame->node());
  // The wait runs alongside the build, so a house that is built within 1.6 s costs no extra time
  // here.
  if (fromWorld) co_await Seconds(kTimeToEnterHouse);
  Menu().panelLoading->ShowDefaultPanel(0);
  if (!co_await Arrive(load)) co_return co_await ReturnToLastWorld(unloadScene);
  const double arrived = Now();

  Guarded("entering a house", [&] { GameDirector::instance->Setup(sceneIndex, idBaby); });
  // Arrive only permits the waking, so the house's director may not exist yet when it returns.
  co_await Until([] { return HomeDirector::instance != nullptr; });
  Guarded("setting up a house", [] { HomeDirector::instance->Setup(); });
  co_await UnloadAndRelease(unloadScene);
  co_await Settle(arrived);
  Menu().menuBlocked = false;
  ApplyColorsOf(idBaby);
}

Routine SceneLoader::DoLoadMinigame(MiniGames miniGame, std::string unloadScene) {
  Menu().panelLoading->ShowDefaultPanel(0);
  GameDirector::instance->HideHudAtOnce();
  PersistentDataObject::instance->SetString(STRING_PARAMS::minigame_name, ToString(miniGame));
  // Reported ahead of loading, so a minigame whose scene then fails has been reported too.
  AnalyticsManager::instance->MinigameStart();
  if (!co_await Bring(MinigameScene(miniGame))) co_return co_await ReturnToLastWorld(unloadScene);
  const double arrived = Now();

  co_await UnloadAndRelease(unloadScene);
  Menu().menuBlocked = false;
  co_await Settle(arrived);
  // A minigame for which no baby is found leaves the colors as they are.
  if (const BabyData* host = GameInfoManager::Instance()->GetBaby(miniGame)) ApplyColorsOf(host->babyName);
}

Routine SceneLoader::DoLoadPhotos(std::string unloadScene) {
  GameDirector::instance->inPhotoSession = true;
  Menu().panelLoading->ShowDefaultPanel(0);
  Menu().HideMainPanel(false);
  if (!co_await Bring(kPhotosScene)) co_return co_await ReturnToLastWorld(unloadScene);
  const double arrived = Now();

  co_await UnloadAndRelease(unloadScene);
  co_await Settle(arrived);
}

Routine SceneLoader::DoLoadCinema(bool fromWorld) {
  const std::string unloadScene = fromWorld ? lastWorldScene() : currentHomeScene();
  const auto load = Prepare(kCinemaScene);
  Menu().panelLoading->PrepareDefaultPanel();
  if (fromWorld) co_await Seconds(kTimeToEnterCinema);
  Menu().panelLoading->ShowDefaultPanel(0);
  if (!co_await Arrive(load)) co_return co_await ReturnToLastWorld(unloadScene);
  const double arrived = Now();

  co_await UnloadAndRelease(unloadScene);
  co_await Settle(arrived);
  Menu().menuBlocked = false;
}

std::shared_ptr<SceneLoad> SceneLoader::Prepare(std::string scene) {
  auto load = engine().scenes().Load(std::move(scene), Scenes::Activation::Held);
  StartRoutine(DecodeAheadOnceBuilt(load));
  return load;
}

Routine SceneLoader::DecodeAheadOnceBuilt(std::shared_ptr<SceneLoad> load) {
  // A held load stops at kBuilt, short of done. The test for done is there for a load that ends
  // without getting that far.
  co_await Until([load] { return load->done || load->progress >= SceneLoad::kBuilt; });
  if (!load->failed && load->root) DecodePicturesAhead(*load->root);
}

Task<bool> SceneLoader::Bring(std::string scene) { co_return co_await Arrive(Prepare(std::move(scene))); }

Task<bool> SceneLoader::Arrive(std::shared_ptr<SceneLoad> load) {
  co_await Until([load] { return load->done || load->progress >= SceneLoad::kBuilt; });
  load->allowActivation = true;
  // Tells whether the load failed, not whether its objects have woken.
  co_return !load->failed;
}

Routine SceneLoader::UnloadAndRelease(std::string scene) {
  // With nothing unloaded, the frames and the releases below are skipped.
  if (!engine().scenes().Unload(scene)) co_return;
  // Its objects hold their assets until their memory goes, at the end of the frame.
  co_await NextFrame();
  resources().ReleaseUnused();
  // Panels that the menu keeps but the last scene never showed give back their pictures until they are shown again,
  // and shader variants that only the scene before the last one drew with are put away.
  engine().renderer().ReleaseUndrawn();
  // The device lets go of the pictures of unused textures when the next frame begins.
  co_await NextFrame();
  platform::ReturnFreeMemory();
}

double SceneLoader::Now() { return engine().time().Now(); }

Routine SceneLoader::Settle(double arrived) {
  // If the unloading took 0.3 s, 0.7 s remain; if it took 1.4 s, the difference is negative and
  // max makes it 0.
  co_await Seconds(std::max(0.0, kTimeToSettle - (Now() - arrived)));
  switching = false;
  Menu().panelLoading->Hide();
}

Routine SceneLoader::ReturnToLastWorld(std::string unloadScene) {
  GameDirector::instance->AbandonPlay();
  Menu().menuBlocked = false;
  // Awaits the routine directly, because LoadWorld would go through Begin and be refused while the
  // flag is set. No end action is passed on, so the one given to LoadWorld does not run after a
  // fallback.
  co_await DoLoadWorld(PlayerManager::instance->lastWorld(), unloadScene, nullptr);
}

}  // namespace bawl
