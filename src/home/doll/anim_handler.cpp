/*
 * Turns calls into animator parameters, and clip events back into sounds and bus events. Bools
 * hold a state until they are set again, while triggers fire once and may wait, which is why
 * walking, showering and sleeping first go through CancelTriggers. Most methods use anim
 * unchecked, so the doll needs an animator before they are called.
 */
#include "home/doll/anim_handler.h"

#include "app/sound/sound_manager.h"
#include "core/events/events_manager.h"
#include "engine/anim/animator.h"
#include "home/directors/game_director.h"
#include "home/doll/doll_parameters.h"
#include "home/doll/vfx_handler.h"

namespace bawl {
namespace {

using namespace doll_parameters;

// CancelTriggers compares these with the state that is playing, so they must match the state names
// in the controller; a symptom state not listed here would not be cut short.
constexpr std::string_view kSymptomStates[] = {"Cry", "Bostezo", "Hungry", "TapandoseNariz_Start",
                                               "TapandoseNariz_Loop"};
constexpr float kStepVolume = 0.5f, kStepOnSandVolume = 0.05f;

void PlayStep(SoundClip onFloor, SoundClip onSand) {
  // The Party minigame counts as the beach: there a step plays its sand clip at 0.05, a tenth of
  // the 0.5 used elsewhere.
  const bool onBeach = GameDirector::instance->currentMinigame == Structs::MiniGames::Party;
  PlaySound(onBeach ? onSand : onFloor, onBeach ? kStepOnSandVolume : kStepVolume);
}

}  // namespace

void AnimHandler::WhenWoken() {
  if (anim) Listen(anim->onClipEvent, &AnimHandler::OnClipEvent);
}

void AnimHandler::OnClipEvent(const std::string& name) {
  // Maps the names written in the clips to methods. A name that is not in the table is ignored, so
  // a new clip event needs a row here.
  static constexpr std::pair<std::string_view, void (AnimHandler::*)()> kHandlers[] = {
      {"GetBottle", &AnimHandler::GetBottle},
      {"ReduceBottleScale", &AnimHandler::ReduceBottleScale},
      {"FootStepLeft", &AnimHandler::FootStepLeft},
      {"FootStepRight", &AnimHandler::FootStepRight},
      {"PlayFootstep", &AnimHandler::PlayFootstep}};
  for (const auto& [event, handler] : kHandlers) {
    if (event == name) (this->*handler)();
  }
}

void AnimHandler::GetBottle() { EventsManager::CastGetBottle(); }
void AnimHandler::ReduceBottleScale() { EventsManager::CastReduceBottle(); }
void AnimHandler::FootStepLeft() { PlayStep(SoundBank::footStepLeft, SoundBank::footStepLeftSand); }
void AnimHandler::FootStepRight() { PlayStep(SoundBank::footStepRight, SoundBank::footStepRightSand); }

void AnimHandler::SetAnimatorGame() { UseController(kGameController); }
void AnimHandler::SetAnimatorDresser() { UseController(kDresserController); }

void AnimHandler::UseController(const char* name) {
  if (!anim) return;
  anim->SetController(name);
  // A step of zero time lets the new controller take effect at once, without moving its clip on.
  anim->Advance(0);
}

bool AnimHandler::CheckState(std::string_view state) const { return anim->IsInState(state); }

void AnimHandler::SetSad(float value) { anim->SetFloat(sadHash, value); }
void AnimHandler::SetCry(bool active) { anim->SetBool(isCrayingHash, active); }
void AnimHandler::Hungry() { anim->SetTrigger(lowHungryHash); }
void AnimHandler::Bostezo() { anim->SetTrigger(bostezoHash); }
void AnimHandler::Dirty() { anim->SetTrigger(isDirtyHash); }

void AnimHandler::IsBoring(bool active) {
  for (ParameterId mood : {sadHash, idleHash}) anim->SetFloat(mood, active ? 1 : 0);
}

void AnimHandler::CancelTriggers() {
  // The cancel trigger is set only while a symptom is playing; otherwise nothing would use it up,
  // and it could wait and cut off a later one.
  if (std::ranges::any_of(kSymptomStates, [this](std::string_view state) { return CheckState(state); })) {
    anim->SetTrigger(cancelAnimationHash);
  }
  IsBoring(false);
  vfx->SetCry(false);
  SetCry(false);
  // Symptoms that were asked for but have not started yet would otherwise still play after the
  // doll has begun something else.
  for (ParameterId symptom : {lowHungryHash, bostezoHash, isDirtyHash}) anim->ResetTrigger(symptom);
}

void AnimHandler::Walking(bool active) {
  // Comes before the new state is set, also when active is false, so stopping a walk clears
  // symptoms too.
  CancelTriggers();
  anim->SetBool(isWalkingHash, active);
}

void AnimHandler::JumpToShower() {
  CancelTriggers();
  anim->SetTrigger(isInShowerHash);
}

void AnimHandler::JumpToSleep(bool active) {
  CancelTriggers();
  anim->SetBool(isSleepingHash, active);
}

// Asks the animator itself, with no copy kept here, so a swap of controller loses the answer along
// with the other parameters.
bool AnimHandler::IsWalking() const { return anim->GetBool(isWalkingHash); }

void AnimHandler::Showering(bool active) { anim->SetBool(showeringHash, active); }
void AnimHandler::SetPacifier() { anim->SetTrigger(chupeteHash); }
void AnimHandler::SetFeeding() { anim->SetTrigger(feedingBottleHash); }
void AnimHandler::SetEat() { anim->SetTrigger(eatHash); }
void AnimHandler::SetSalute() { anim->SetTrigger(saluteHash); }
void AnimHandler::SetHands() { anim->SetTrigger(handsHash); }
void AnimHandler::SetPilot(bool state) { anim->SetBool(pilotHash, state); }

void AnimHandler::SetLookingDresser() {
  // Outside Idle the request is dropped, not queued, so the look never follows late on another
  // animation.
  if (anim && CheckState("Idle")) anim->SetTrigger(dresserLookingHash);
}

void AnimHandler::SetSaluteDresser() { anim->SetTrigger(dresserSaluteHash); }
void AnimHandler::SetSurpriseDresser(bool active) { anim->SetBool(dresserSurpriseHash, active); }
void AnimHandler::SetSaludoDresser(bool active) { anim->SetBool(dresserSaludoHash, active); }
void AnimHandler::SetGuignoDresser(bool active) { anim->SetBool(dresserGuignoHash, active); }

}  // namespace bawl
