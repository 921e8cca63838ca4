/*
 * Runs the cinema scene from the moment it wakes to the way back to the island. Waking fits the
 * canvas to the screen, activation connects the events, and the start stops both island themes
 * and, after a short delay, has the player load its video. Leaving brings the music back and loads
 * the last world behind the loading picture.
 */
#include "cinema/cinema_manager.h"

#include "app/menu/panel_loading.h"
#include "app/menu/panel_main.h"
#include "app/player/player_manager.h"
#include "app/shell/device_manager.h"
#include "app/shell/menu_director.h"
#include "app/shell/scene_loader.h"
#include "app/sound/sound_manager.h"
#include "cinema/s3_video_controller.h"
#include "core/events/events_manager.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "home/tasks/task_manager.h"
#include "platform/log.h"

namespace bawl {
namespace {

constexpr float kTimeToFirstEpisode = 1.2f;

}  // namespace

void CinemaManager::WhenWoken() {
  instance = this;
  // Listening begins on activation and tells of changes, so the size the screen already has is
  // applied by hand.
  OnChangeResolution(engine().ScreenSize());
}

void CinemaManager::WhenActivated() {
  ListenWhileActive(EventsManager::OnChangeResolution, &CinemaManager::OnChangeResolution);
  ListenWhileActive(EventsManager::OnUpdate, &CinemaManager::OnUpdate);
  // Activating the scene is what counts towards the cinema task, whether or not an episode is
  // watched.
  TaskManager::instance->IncreaseProgress(TaskManager::TaskType::Cinema);
}

void CinemaManager::WhenStarted() {
  SoundManager::instance->StopMusic(SoundBank::mainThemeSong);
  SoundManager::instance->StopMusic(SoundBank::tropicalThemeSong);
  Delay(kTimeToFirstEpisode, &CinemaManager::LoadVideo);
}

void CinemaManager::OnChangeResolution(Vec2) {
  // The new size itself is not used: the device manager supplies the matching value, and if it or
  // the canvas is missing the scaling stays as it is.
  if (canvasScaler && DeviceManager::instance) {
    canvasScaler->matchWidthOrHeight = DeviceManager::instance->GetCanvasScaler();
  }
}

void CinemaManager::OnUpdate() {
  if (input().KeyWentDown("escape")) OnClickBack();
}

void CinemaManager::LoadVideo() {
  if (!s3VideoController) return log::Error("The cinema has no player");
  s3VideoController->LoadVideoOnInitialization();
}

// The switching test comes first and keeps the exchange from running, so a press during a switch
// is dropped without using up the one exit.
void CinemaManager::OnClickBack() {
  // The key works under the loading picture too, when the way out would be refused and could not be tried again.
  if (SceneLoader::instance->IsSwitching() || std::exchange(isExitingCinema, true)) return;
  EventsManager::CastOnWatchInterstitialAd("exit_cinema", "");
  PanelMain::PlayIslandMusic();
  s3VideoController->Hide();
  MenuDirector::instance->panelLoading->ShowDefaultPanel(0);
  SceneLoader::instance->LoadWorld(PlayerManager::instance->lastWorld(), SceneLoader::kCinemaScene);
}

}  // namespace bawl
