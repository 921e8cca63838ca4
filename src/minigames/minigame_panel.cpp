/*
 * Drives a minigame run through its popups. Setup shows the start popup and notes the time and the
 * doll; events from the bus then start play, repeat the game or leave it, and ShowPanelFinishGame
 * ends a won run with its report, fanfare, praise and prize. hasCompletedGame ties these together:
 * it admits one win per run, holds back late hints and decides whether destruction counts as an
 * abandoned run.
 */
#include "minigames/minigame_panel.h"

#include "app/data/game_info_manager.h"
#include "app/sound/sound_manager.h"
#include "core/enum_names.h"
#include "core/events/events_manager.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/time.h"
#include "home/directors/game_director.h"
#include "home/needs/baby_stats_controller.h"
#include "minigames/panel_pop_ups_game.h"
#include "platform/log.h"
#include "services/analytics/analytics_events.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/persistent_data_object.h"

namespace bawl {
namespace {

PanelPopUpsGame& Popups() { return *PanelPopUpsGame::instance; }

}  // namespace

// Logs the run as the Ending type that the caller names, with the real time elapsed since
// startTime: a run begun at 100 and ended at 145 reports 45. While doll is empty the start popup
// has not been prepared, so there is no run to report.
template <class Ending>
void MinigamePanel::Report() const {
  if (!traits.reportsRuns || !doll) return;
  const float elapsed = static_cast<float>(time().RealNow()) - startTime;
  Ending(GameInfoManager::Instance()->GetBaby(*doll)->miniGame, *doll, elapsed).Log();
}

void MinigamePanel::WhenActivated() {
  PanelTransitions::WhenActivated();
  ListenWhileActive(EventsManager::OnInitGame, &MinigamePanel::ActionPanelInitGameStart);
  ListenWhileActive(EventsManager::OnReplayGame, &MinigamePanel::ActionPanelFinishGameRepeat);
  ListenWhileActive(EventsManager::OnFinishGame, &MinigamePanel::ActionPanelFinishGameExit);
  ListenWhileActive(EventsManager::OnHideExitGame, &MinigamePanel::ActionPanelExitGameCancel);
  ListenWhileActive(EventsManager::OnExitGame, &MinigamePanel::ActionPanelExitGameAgree);
  ListenWhileActive(EventsManager::OnUpdate, &MinigamePanel::OnUpdate);
}

void MinigamePanel::WhenDestroyed() {
  // A win has already been reported by then, so the flag keeps one run from being logged both as
  // completed and as abandoned.
  if (!hasCompletedGame) Report<MinigameAbandonedEvent>();
}

void MinigamePanel::Setup() {
  // The host's house shows the fun that the game gave, so the host must be the doll whose game it is.
  if (const auto* host = GameInfoManager::Instance()->GetBaby(traits.host);
      !host || host->miniGame != traits.minigame) {
    log::Fault("{} is not the host of the game {} in the game data", ToString(traits.host), ToString(traits.minigame));
  }
  if (traits.music) SoundManager::instance->PlayMusicOverwrite(*traits.music, true, SoundManager::kMusicVolume);
  ShowPanelInitGame();
}

void MinigamePanel::ShowPanelInitGame() {
  hasCompletedGame = false;
  GameDirector::instance->minigameWorldOpen = false;
  startTime = static_cast<float>(time().RealNow());
  doll = GameDirector::instance->idBaby;
  if (traits.greeting) PlayVoice(*traits.greeting);
  HideInteractions();
  Popups().PrepareInitGame(traits.minigame);
}

void MinigamePanel::ActionPanelInitGameStart() {
  Popups().panelInitGame->SetActive(false);
  // The world is opened before BeginPlay runs, so a minigame's own start finds minigameWorldOpen
  // already true.
  OpenWorld();
  BeginPlay();
  BabyStatsController::GainBoringStat(traits.host);
}

void MinigamePanel::ShowPanelExitGame(float delay) {
  HideInteractions();
  StartRoutine(DoShowDelay(Popups().panelExitGame, delay));
}

void MinigamePanel::ActionPanelExitGameCancel() { Popups().panelExitGame->SetActive(false); }

void MinigamePanel::ActionPanelExitGameAgree() {
  Popups().panelExitGame->SetActive(false);
  GameDirector::instance->ExitMinigame();
}

void MinigamePanel::OpenWorld() { GameDirector::instance->minigameWorldOpen = true; }

void MinigamePanel::ShowPanelFinishGame(float delay) {
  if (hasCompletedGame) return;
  // Raised ahead of the popup's delay, so a second win during the wait brings no second prize and
  // a delayed hint stays hidden.
  hasCompletedGame = true;
  Report<MinigameCompletedEvent>();
  HideInteractions();
  StartRoutine(DoShowDelay(Popups().panelFinishGame, delay));
  fanfare.Play(SoundBank::jingleTrumpets, 1, false);
  // The panel's own wait, so that a child who leaves before it is over hears no praise in the next scene.
  if (const SoundClip line = traits.praise()) Delay(delay, [this, line] { praise.Play(line, 1, false); });
  Popups().ShowCoinGiftPopupAndGetReward(delay);
}

void MinigamePanel::ActionPanelFinishGameRepeat() {
  Popups().panelFinishGame->SetActive(false);
  GameDirector::instance->LoadMinigame(GameDirector::instance->fromHome);
}

void MinigamePanel::ActionPanelFinishGameExit() {
  Popups().panelFinishGame->SetActive(false);
  GameDirector::instance->ExitMinigame();
}

Routine MinigamePanel::DoShowDelay(Ref<Node> popup, float delay) {
  co_await Seconds(delay);
  popup->SetActive(true);
}

void MinigamePanel::ShowInteraction(const Node* group) {
  for (const Ref<Node>& hint : interactions) hint->SetActive(hint == group);
}

void MinigamePanel::ShowInteraction(int index) {
  // The range is tested before the list is read: with four hints, -1 and 4 both become null, and
  // the overload above then switches every hint off.
  ShowInteraction(index >= 0 && index < std::ssize(interactions) ? interactions[index].Get() : nullptr);
}

Routine MinigamePanel::DoShowWithDelay(int index, float delay) {
  co_await Seconds(delay);
  // Asked after the wait, since the game may be won meanwhile and the hint would then come up
  // beside the finish popup.
  if (!hasCompletedGame) ShowInteraction(index);
}

void MinigamePanel::OnUpdate() {
  if (input().pointer().wentDown && PressHidesHints()) HideInteractions();
}

void MinigamePanel::ReportStep(int step) {
  PersistentDataObject::instance->SetInt(INT_PARAMS::minigame_step, step);
  AnalyticsManager::instance->MinigameStep();
}

}  // namespace bawl
