/*
 * Runs the doll's sleep between entering and leaving the sleep point. Entering starts the voices,
 * the animation and a routine that adds sleep step by step; leaving clears the flag that routine
 * watches and starts the gift. DreamAction() is a separate way out, into the cinema.
 */
#include "home/care/sleep_controller.h"

#include "app/sound/sound_manager.h"
#include "cinema/cinema_entrance.h"
#include "engine/particles/particle_system.h"
#include "home/care/care_reward.h"
#include "home/directors/game_director.h"
#include "home/directors/home_director.h"
#include "home/directors/visit.h"
#include "home/doll/anim_handler.h"
#include "home/doll/character_controller.h"
#include "home/walking/activity_point.h"
#include "services/analytics/analytics_events.h"
#include "services/analytics/analytics_manager.h"

namespace bawl {
namespace {

constexpr float kTimeToFallAsleep = 1.5f;
constexpr float kTimePerStep = 0.2f;

CharacterController& Doll() { return *HomeDirector::instance->character; }

}  // namespace

void SleepController::WhenActivated() {
  kSleepPoint.Listen(*this, EventsManager::OnPlayEnterPoint, [this] { InitDream(); });
  kSleepPoint.Listen(*this, EventsManager::OnPlayExitPoint, [this] { EndDream(); });
}

void SleepController::InitDream() {
  SoundManager::instance->PlayCacadeSfx({SoundBank::voiceGoodNight2.GetClip(), SoundBank::voiceDreamToday.GetClip()},
                                        1);
  Doll().anim().JumpToSleep(true);
  StartRoutine(DoSleeping(kTimeToFallAsleep));
  vfx->Play();
  BabySleptEvent(visit::Baby()).Log();
  visit::NoteInteraction();
}

Routine SleepController::DoSleeping(float timeToFallAsleep) {
  isSleeping = true;
  co_await Seconds(timeToFallAsleep);
  // The first gain comes about 1.7 seconds after lying down, 1.5 to fall asleep and 0.2 for the
  // step. A doll that gets up before the 1.5 are over gains nothing.
  while (isSleeping) {
    co_await Seconds(kTimePerStep);
    Doll().GainSleep();
  }
}

void SleepController::EndDream() {
  BabyExitSleepingEvent(visit::Baby()).Log();
  Doll().anim().JumpToSleep(false);
  // The routine is not stopped from here; it ends by itself when it next tests the flag.
  isSleeping = false;
  StartTask(ManageCoinGift());
}

Task<> SleepController::ManageCoinGift() {
  co_await GiveCareReward(*this, "sleeping_reward_increase", TaskType::Sleep);
  // The effect plays on behind the gift and stops once that is paid.
  vfx->Stop();
}

void SleepController::DreamAction() {
  AnalyticsManager::ReportInteraction("CINEMA_ENTER_DREAM");
  CinemaEnteredEvent("DreamAction").Log();
  // The game is left only if the cinema reports that it was entered.
  if (EnterCinema(false)) GameDirector::instance->ExitGame();
}

}  // namespace bawl
