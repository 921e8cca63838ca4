/*
 * Turns the four needs in the saved record into what the HUD and the doll show. A gain goes
 * through Gain, which changes the record first and then shows, saves and reports it. The Update
 * methods leave the record alone: they read a need and pass it to the HUD and to the Set method
 * that adjusts the doll. Low hunger, sleep or dirt also starts a coroutine, which keeps reading
 * the record and ends by itself once the need has risen above the threshold.
 */
#include "home/doll/character_controller.h"

#include "app/data/game_info_manager.h"
#include "app/player/player_manager.h"
#include "core/events/events_manager.h"
#include "engine/anim/animator.h"
#include "engine/ui/ui_image.h"
#include "home/directors/game_director.h"
#include "home/directors/home_director.h"
#include "home/directors/visit.h"
#include "home/doll/anim_handler.h"
#include "home/doll/model.h"
#include "home/doll/vfx_handler.h"
#include "home/feeding/panel_feed.h"
#include "home/hud/panel_game.h"
#include "home/needs/baby_stats_controller.h"
#include "home/walking/activity_point.h"
#include "services/analytics/qv_analytics_manager.h"

namespace bawl {
namespace {

using Structs::Stats;

// A symptom comes round this often at a need of 0, and less often the less bad it is.
constexpr float kSymptomInterval = 10;
// How long the refresh of the fun need waits after the loading panel has gone.
constexpr float kTimeToShowFun = 0.5f;

const GameInfoManager& Tuning() { return *GameInfoManager::Instance(); }

// Strictly below: with a threshold of 0.3, a need of exactly 0.3 is not low yet.
bool IsLow(float level) { return level < Tuning().minSymptomStatValue; }

// The flag is tested first, so babyLastGame is dereferenced only when a minigame has just been
// left. Another doll than the one that played gets false.
bool IsBackFromPlay() { return HomeDirector::fromMiniGame && *HomeDirector::babyLastGame == visit::Baby(); }

}  // namespace

AnimHandler& CharacterController::anim() const { return *model->anim; }
VfxHandler& CharacterController::vfx() const { return *model->vfx; }
// Hands out the record itself and not a copy, so writing through it changes the saved need even
// from a const method.
BabyInfo& CharacterController::baby() const { return visit::Record(); }
float CharacterController::hungryLevel() const { return baby().hungryLevel; }
float CharacterController::sleepLevel() const { return baby().sleepLevel; }
float CharacterController::dirtyLevel() const { return baby().dirtyLevel; }
float CharacterController::boringLevel() const { return baby().boringLevel; }
float CharacterController::tearLevel() const { return baby().tearLevel; }

void CharacterController::WhenActivated() {
  // The symptom loop reads this flag and skips its animation while it is set.
  kBathPoint.Listen(*this, EventsManager::OnPlayEnterPoint, [this] { inShower = true; });
  kBathPoint.Listen(*this, EventsManager::OnPlayExitPoint, [this] { inShower = false; });
  ListenWhileActive(EventsManager::OnDisablePanelLoading, &CharacterController::UpdateBoringDelay);
}

void CharacterController::SetTearLevel(float level) {
  // std::exchange stores the clamped level and returns the old one, so a file is saved only on a
  // real change: 1.3 is kept as 1, and a second 1.3 saves nothing.
  if (std::exchange(baby().tearLevel, Clamp01(level)) != Clamp01(level)) BabyStatsController::Save();
}

void CharacterController::SetWalkingPath(bool walking) {
  // The animator hears of changes only, so repeating the same value does not call it again.
  if (std::exchange(_walkingPath, walking) != walking) anim().Walking(walking);
}

void CharacterController::GainHungry(float amount) {
  Gain(Stats::HungryLevel, amount, &CharacterController::ShowNewHunger);
}

void CharacterController::GainSleep() {
  Gain(Stats::SleepLevel, Tuning().sleepPercentGainPercent, &CharacterController::UpdateSleep);
}

void CharacterController::GainDirty() {
  Gain(Stats::DirtyLevel, Tuning().dirtyPercentGainPercent, &CharacterController::UpdateDirty);
}

void CharacterController::GainBoring() {
  Gain(Stats::BoringLevel, Tuning().boringPercentGainPercent, &CharacterController::UpdateBoring);
}

// Shared by the four gains; `show` is the refresh that fits the need. The record is written before
// `show` runs, because the refreshes read the level back from it.
void CharacterController::Gain(Stats stat, float amount, void (CharacterController::*show)()) {
  float& need = *baby().Need(stat);
  const float previous = std::exchange(need, Clamp01(need + amount));
  // A need that is already full stops here, so more of the same neither saves, logs nor marks
  // another happiness gain.
  if (need == previous) return;
  (this->*show)();
  BabyStatsController::Save();
  // Clamping makes the exact comparison work: 0.9 plus 0.25 is stored as 1, not 1.15.
  if (need == 1) PlayerManager::instance->happinessManager->happinessGainPending = visit::Baby();
  QVAnalyticsManager::Instance().TryLogStatBarFilled(baby().babyName, stat, previous, need);
}

// The HUD is away during a feeding: its bar is simply set, and the feeding panel's own bar makes the show.
void CharacterController::ShowNewHunger() {
  SetHungryLevel(hungryLevel());
  PanelGame& hud = visit::Hud();
  hud.hungryBar->SetFillAmount(hungryLevel());
  hud.SetupTween(*hud.hungryBG, hungryLevel());
  if (PanelFeed::IsIntantiate()) PanelFeed::instance().FillBar(hungryLevel());
}

void CharacterController::UpdateStates() {
  // The flag stays false while the needs are first shown, and goes up only after the last of them.
  HomeDirector::instance->initSetup = false;
  // Fun that was won in a minigame is kept back until the loading picture is gone, so that the child sees it arrive.
  if (!IsBackFromPlay()) UpdateBoring();
  UpdateHungry();
  UpdateDirty();
  UpdateSleep();
  HomeDirector::instance->initSetup = true;
}

void CharacterController::UpdateBoringDelay() {
  // The counterpart of the refresh that UpdateStates skips. Both ask IsBackFromPlay, so fun is
  // shown by one or the other; a change to the test must serve both.
  if (IsBackFromPlay() && GameDirector::instance->currentMinigame == Structs::MiniGames::NoGame) {
    Delay(kTimeToShowFun, &CharacterController::UpdateBoring);
  }
}

void CharacterController::UpdateHungry() {
  visit::Hud().SetHungry(hungryLevel());
  SetHungryLevel(hungryLevel());
}

void CharacterController::UpdateSleep() {
  visit::Hud().SetEnergy(sleepLevel());
  SetSleepLevel(sleepLevel());
}

void CharacterController::UpdateDirty() {
  visit::Hud().SetHygienne(dirtyLevel());
  SetDirtyLevel(dirtyLevel());
}

void CharacterController::UpdateBoring() {
  visit::Hud().SetHapyness(boringLevel());
  SetBoringLevel(boringLevel());
}

void CharacterController::SetHungryLevel(float level) {
  vfx().SetCry(IsLow(level));
  anim().SetCry(IsLow(level));
  anim().SetSad(level);
  // The loop watches the need in the record, not `level`. If a caller passes 0.1 while the record
  // holds 0.8 and the threshold is 0.3, the loop ends before its first symptom.
  if (IsLow(level)) StartSymptomLoop(hungryCo, Stats::HungryLevel, &AnimHandler::Hungry);
}

void CharacterController::SetSleepLevel(float level) {
  if (IsLow(level)) StartSymptomLoop(sleepCo, Stats::SleepLevel, &AnimHandler::Bostezo);
}

void CharacterController::SetDirtyLevel(float level) {
  vfx().SetDirty(level);
  if (IsLow(level)) StartSymptomLoop(dirtyCo, Stats::DirtyLevel, &AnimHandler::Dirty);
}

void CharacterController::SetBoringLevel(float level) { anim().IsBoring(IsLow(level)); }

void CharacterController::StartSymptomLoop(Ref<Job>& loop, Stats stat, void (AnimHandler::*symptom)()) {
  // Refreshes can come many times while a need stays low; the held job keeps a second loop from
  // running beside the first.
  if (!loop) loop = StartRoutine(DoSymptomLoop(stat, symptom));
}

Routine CharacterController::DoSymptomLoop(Stats stat, void (AnimHandler::*symptom)()) {
  // A reference into the record, so that a gain made during the wait is seen by the next check.
  const float& level = *baby().Need(stat);
  while (level <= Tuning().minSymptomStatValue) {
    // The wait comes before the symptom, so nothing plays at the moment the need turns low. At a
    // need of 0.2 it lasts 10 * 1.2 = 12 seconds.
    co_await Seconds(kSymptomInterval * (1 + level));
    // Checked after the wait, as the doll may have set off meanwhile. A busy doll misses this
    // round, and the loop goes on to the next.
    const bool busy = _walkingPath || inShower || anim().IsWalking();
    if (!busy) (anim().*symptom)();
  }
}

}  // namespace bawl
