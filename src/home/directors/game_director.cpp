/*
 * A handful of flags decides who may act. EnterHouse and ResetGame lower homeReady, and
 * HomeDirector::Setup raises it once the house is dressed; from then on OnUpdate may cast rays,
 * except while the open wardrobe or food panel holds gameBlocked. The calls that switch scenes
 * test IsSwitching before they touch a flag, so a refusal leaves the state as it was. The doll and
 * scene index stored by Setup, with currentMinigame and fromHome, outlive a switch to a minigame
 * and tell ExitMinigame the way back.
 */
#include "home/directors/game_director.h"

#include "app/data/game_info_manager.h"
#include "app/player/player_manager.h"
#include "app/settings/panel_rate_us.h"
#include "app/shell/menu_director.h"
#include "app/shell/scene_loader.h"
#include "app/sound/sound_manager.h"
#include "core/events/events_manager.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/ui/touch_router.h"
#include "home/cameras/camera_manager.h"
#include "home/directors/home_director.h"
#include "home/dresser/panel_dresser.h"
#include "home/feeding/feed_controller.h"
#include "home/feeding/panel_feed.h"
#include "home/hud/panel_game.h"
#include "home/props/wardrobe.h"
#include "home/walking/path_director.h"
#include "services/analytics/analytics_events.h"
#include "services/analytics/analytics_manager.h"

namespace bawl {
namespace {

using Structs::Babies;
using Structs::MiniGames;

constexpr float kTimeToDoorSound = 0.65f;
constexpr float kTimeToFaceCamera = 1;

SceneLoader& Loader() { return *SceneLoader::instance; }

}  // namespace

void GameDirector::WhenWoken() {
  // A director that wakes while another is already set leaves that one in place.
  if (!instance) instance = *this;
}

void GameDirector::WhenActivated() { ListenWhileActive(EventsManager::OnUpdate, &GameDirector::OnUpdate); }

void GameDirector::OnUpdate() {
  const Pointer& pointer = input().pointer();
  if (!CameraManager::instance || !PointerReachesWorld()) return;
  // Refreshed before the events below, so a press and a drag cast in the same frame share one ray.
  // Once the finger is no longer held, the last ray stays.
  if (pointer.held) _ray = CameraManager::instance->mainCamera->ScreenPointToRay(pointer.position);
  if (pointer.wentDown) EventsManager::CastTouchDown(_ray);
  if (pointer.wentUp) EventsManager::CastTouchUp();
  if (pointer.held) EventsManager::CastTouch(_ray);
}

// A tap on a button must not also reach what stands behind it, in a house or a minigame; a minigame's pieces may still
// be pulled out of its bar into the world. Before its start tap a minigame's world hears nothing, whatever is on top.
bool GameDirector::PointerReachesWorld() const {
  if (!engine().ui().PressReachesWorld()) return false;
  // During a minigame homeReady and gameBlocked play no part: the first is false since the house
  // was left, and minigameWorldOpen alone decides.
  if (currentMinigame != MiniGames::NoGame) return minigameWorldOpen;
  return !gameBlocked && homeReady;
}

bool GameDirector::EnterHouse(bool fromWorld, int targetSceneIndex, Babies targetBaby) {
  if (Loader().IsSwitching()) return false;
  MenuDirector::instance->menuBlocked = true;
  // Closes the house to taps and rays until the new one has been set up; the doors and panels test
  // the same flag.
  homeReady = false;
  MenuDirector::instance->HideMainPanel(true);
  return Loader().LoadHome(fromWorld, targetSceneIndex, targetBaby, Loader().lastWorldScene());
}

void GameDirector::Setup(int sceneIndex, Babies idBaby) {
  this->sceneIndex = sceneIndex;
  this->idBaby = idBaby;
  panelGame->Setup(idBaby);
  HouseEnteredEvent(idBaby).Log();
  // Each visit starts uncounted. OnGoWorld reports this flag when the house is left, and
  // visit::NoteInteraction is what raises it.
  HomeDirector::playerInteractedSinceEntered = false;
}

bool GameDirector::OnGoWorld() {
  if (Loader().IsSwitching()) return false;
  ExitGame();
  HouseLeftEvent(idBaby, HomeDirector::playerInteractedSinceEntered).Log();
  return Loader().LoadWorld(PlayerManager::instance->lastWorld(), Loader().currentHomeScene());
}

void GameDirector::ExitGame() {
  if (PanelDresser::IsShowing()) PanelDresser::instance().CloseDresser(true);
  ResetGame();
  panelGame->Hide();
  if (PanelFeed::IsShowing()) PanelFeed::instance().Hide(true, 0, nullptr);
}

// Clearing gameBlocked here does not open the house to taps, because homeReady falls with it and
// both are tested.
void GameDirector::ResetGame() { wardrobeOpened = homeReady = gameBlocked = minigameWorldOpen = false; }

void GameDirector::HideHudAtOnce() { panelGame->Hide(true, 0, nullptr); }

// The doll may reach a point in the few frames between leaving the house and its unloading: nothing opens then.
void GameDirector::OpenWardrobe() {
  if (!homeReady) return;
  SoundManager::instance->PlaySfx(SoundBank::openDoor, kTimeToDoorSound);
  HomeDirector::instance->wardrobe->SetWardrobeCam();
  // Stops the HUD's taps and the touch rays behind the panel. CloseWardrobe lifts it again,
  // together with wardrobeOpened, without which OnClickDress would refuse the next walk.
  gameBlocked = true;
  panelGame->HideUI();
  PanelDresser::instance().Show(0);
}

void GameDirector::CloseWardrobe() {
  SoundManager::instance->PlaySfx(SoundBank::closeDoor, kTimeToDoorSound);
  if (PanelDresser::IsShowing()) PanelDresser::instance().CloseDresser(false);
  gameBlocked = wardrobeOpened = false;
}

void GameDirector::OpenFood() {
  if (!homeReady) return;
  HomeDirector::instance->pathDirector->CameraLookAt(kTimeToFaceCamera);
  HomeDirector::instance->feedController->SetFeedCam();
  panelGame->HideUI();
  gameBlocked = true;
  PanelFeed::instance().Show(0);
}

void GameDirector::CloseFood() {
  // A house that is being left has already had its food panel hidden by ExitGame, and its HUD must
  // not come back.
  if (!homeReady) return;
  HomeDirector::instance->pathDirector->CameraLookAt(kTimeToFaceCamera);
  PanelFeed::instance().Hide();
  panelGame->ShowUI();
  gameBlocked = false;
}

// Ends with homeReady false and no minigame, so PointerReachesWorld answers false until a house is
// set up or a minigame opens its world. idBaby and sceneIndex keep their last values.
void GameDirector::AbandonPlay() {
  ExitGame();
  currentMinigame = MiniGames::NoGame;
  fromHome = inPhotoSession = false;
}

bool GameDirector::LoadMinigame(bool home) {
  const MiniGames minigame = GameInfoManager::Instance()->GetBaby(idBaby)->miniGame;
  if (Loader().IsSwitching() || minigame == MiniGames::NoGame) return false;
  if (home) ExitGame();
  // Taken from the argument on a replay as well, so a replay has to pass the same origin again or
  // ExitMinigame will lead somewhere else.
  fromHome = home;
  // Must be worked out before currentMinigame is overwritten. The scene being left is the running
  // minigame's on a replay, whatever home says; otherwise it is the house when home is true, and
  // the last world when it is false.
  const bool replay = currentMinigame != MiniGames::NoGame;
  Loader().LoadMinigame(minigame, replay ? SceneLoader::MinigameScene(currentMinigame)
                                  : home ? Loader().currentHomeScene()
                                         : Loader().lastWorldScene());
  currentMinigame = minigame;
  // ExitGame clears this only on the way from a house, so a replay or a start from the world needs
  // it here.
  minigameWorldOpen = false;
  return true;
}

bool GameDirector::ExitMinigame() {
  if (Loader().IsSwitching() || currentMinigame == MiniGames::NoGame) return false;
  ResetGame();
  // Read now, because currentMinigame is cleared further down and would no longer name the scene
  // to leave.
  const std::string scene = SceneLoader::MinigameScene(currentMinigame);
  const int lastWorld = PlayerManager::instance->lastWorld();
  if (fromHome) {
    const bool tropical = lastWorld == ToInt(Structs::Worlds::WenlooWorld);
    SoundManager::instance->PlayMusicOverwrite(tropical ? SoundBank::tropicalThemeSong : SoundBank::mainThemeSong, true,
                                               SoundManager::kMusicVolume);
    // Goes back to the house and doll that Setup stored before the minigame began.
    Loader().LoadHome(false, sceneIndex, idBaby, scene);
  } else {
    Loader().LoadWorld(lastWorld, scene);
  }
  currentMinigame = MiniGames::NoGame;
  fromHome = false;
  AnalyticsManager::instance->MinigameEnd();
  // Asked after every second minigame, until the player has answered.
  if (++_minigamesInSession % 2 == 0 && !PlayerManager::instance->rateUsManager->IsRateUsCompleted()) {
    PanelRateUs::instance().ShowRateUs();
  }
  return true;
}

}  // namespace bawl
