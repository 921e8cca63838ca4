/*
 * Answers the buttons over an island and starts the first island of a run. Most handlers first
 * check that no scene switch is under way, then report the tap and open a panel or a scene. The
 * island's music follows the last world, and waits while an intro video is showing.
 */
#include "app/menu/panel_main.h"

#include "app/menu/panel_loading.h"
#include "app/menu/panel_lobby.h"
#include "app/menu/panel_minigames_selector.h"
#include "app/menu/travel.h"
#include "app/player/player_manager.h"
#include "app/settings/panel_settings.h"
#include "app/shell/menu_director.h"
#include "app/shell/scene_loader.h"
#include "app/sound/sound_manager.h"
#include "app/world/panel_video.h"
#include "cinema/game_data_manager.h"
#include "core/enum_names.h"
#include "core/events/events_manager.h"
#include "core/util/tolvane_utils.h"
#include "home/album/panel_favourite_babies.h"
#include "services/analytics/analytics_events.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/qv_analytics_manager.h"
#include "services/parents/panel_parents.h"

namespace bawl {
namespace {

using Structs::Worlds;

constexpr std::array kRing{Worlds::WorldParvenne, Worlds::OrbelWorld, Worlds::WenlooWorld};

// Steps round the ring, where 0 counts as forward. Going back adds 2 instead of taking 1 away,
// since the index is unsigned: from index 0, (0 + 2) % 3 gives 2, the last island, while 0 - 1
// would wrap to a huge number. A world outside the ring is its own neighbour.
Worlds Neighbour(Worlds world, int direction) {
  const size_t index = std::ranges::find(kRing, world) - kRing.begin();
  if (index == kRing.size()) return world;
  return kRing[(index + (direction < 0 ? kRing.size() - 1 : 1)) % kRing.size()];
}

// Once a scene switch is under way the island's buttons have nothing left to open.
bool IsLeavingIsland() { return SceneLoader::instance->IsSwitching(); }

}  // namespace

void PanelMain::Setup() {
  Hide(true, 0, nullptr);
  PlayerManager& player = *PlayerManager::instance;
  // Here -1 means that no island has been visited yet. Storing the first island replaces it, so
  // the first-time step is not reported again on a later Setup that finds the stored world.
  if (player.lastWorld() == -1) {
    player.SetLastWorld(ToInt(Worlds::WorldParvenne));
    AnalyticsManager::ReportFtueStep(FTUE_STEP_NAME::ValleyLoad);
  }
  // The cover goes up before the load starts, so that the change of scene happens behind it.
  MenuDirector::instance->panelLoading->ShowDefaultPanel(0);
  MenuDirector::instance->panelLobby->Hide();
  SceneLoader::instance->LoadWorld(player.lastWorld(), "", nullptr);
}

void PanelMain::Show(float delay) {
  PanelTransitions::Show(delay);
  // An intro video starts the music itself when it ends.
  if (PanelVideo::IsShowing() || PanelVideoTropical::IsShowing()) return;
  PlayIslandMusic();
}

void PanelMain::PlayIslandMusic() {
  // Only WenlooWorld has the tropical theme; any other value, -1 included, gets the main one.
  const bool tropical = PlayerManager::instance->lastWorld() == ToInt(Worlds::WenlooWorld);
  SoundManager::instance->PlayMusicOverwrite(tropical ? SoundBank::tropicalThemeSong : SoundBank::mainThemeSong, true,
                                             SoundManager::kMusicVolume);
}

void PanelMain::OnClickWorld(int direction) {
  if (IsLeavingIsland()) return;
  // The step starts from the scene loader's current world, but the check below is against the
  // player's last world. When the two lead to the same island the sound still plays and no journey
  // starts.
  const Worlds target = Neighbour(Worlds{SceneLoader::instance->currentWorld}, direction);
  PlaySound(SoundBank::openMap);
  if (ToInt(target) == PlayerManager::instance->lastWorld()) return;
  TravelTo(target, WorldController::AccessMethod::arrow, [this] { FinishTransition(); });
}

void PanelMain::OpenMap() {
  if (IsLeavingIsland()) return;
  AnalyticsManager::ReportInteraction("MAP_ENTER");
  MenuDirector::instance->panelLobby->Show(0);
}

void PanelMain::OpenSettings() {
  if (IsLeavingIsland()) return;
  AnalyticsManager::ReportInteraction("SETTINGS");
  PanelSettings::instance().Setup();
}

void PanelMain::OpenParentsZone() {
  if (IsLeavingIsland()) return;
  AnalyticsManager::ReportInteraction("PARENTS_ZONE");
  PanelParents::instance().Setup();
}

void PanelMain::OpenCinema() {
  if (MenuDirector::instance->menuBlocked || IsLeavingIsland()) return;
  // Both conditions are looked up before the entry event is logged, and acted on after it. A tap
  // without a connection or without episodes is thus still logged as an entry, while the button
  // report below counts just the taps that get past both.
  const bool online = TolvaneUtils::CheckInternet();
  const bool hasEpisodes = GameDataManager::instance->HasEpisodes();
  QVAnalyticsManager::Instance().LogEvent(CinemaEnteredEvent("ui_menu_click"));
  if (!online || !hasEpisodes) return;
  AnalyticsManager::ReportInteraction("CINEMA_ENTER_BUTTON");
  // A refusal here comes after the button report but before the event, so the island's cinema does
  // not hear of the tap.
  if (!GameDataManager::instance->CanAccessCinema()) return;
  EventsManager::CastClickCinema();
  // The island's cinema may yet turn the child away, who must not then be left without buttons.
  if (IsLeavingIsland()) Hide(true, 0, nullptr);
}

void PanelMain::OpenPhotos() {
  if (IsLeavingIsland()) return;
  AnalyticsManager::ReportInteraction("PHOTOS_BUTTON");
  // The last island's scene goes along with the request to load the photo scene.
  SceneLoader::instance->LoadPhotos(SceneLoader::instance->lastWorldScene());
}

void PanelMain::OpenMinigamesSelector() {
  if (!IsLeavingIsland()) PanelMinigamesSelector::instance().Setup();
}

void PanelMain::OpenTasks() {
  if (!IsLeavingIsland()) MenuDirector::instance->taskPopup->node().SetActive(true);
}

void PanelMain::OpenBabies() {
  if (IsLeavingIsland()) return;
  QVAnalyticsManager::Instance().LogEvent(FavoritesEnteredEvent());
  AnalyticsManager::ReportInteraction("BABIES_ALBUM");
  PanelFavouriteBabies::instance().Setup();
}

}  // namespace bawl
