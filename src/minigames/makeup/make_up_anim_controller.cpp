/*
 * Answers a painted face with a random animation trigger and a line of praise, and the end of the
 * painting with the trigger End. The last pick is kept in _lastRand between reactions.
 */
#include "minigames/makeup/make_up_anim_controller.h"

#include "app/sound/sound_manager.h"
#include "core/enum_names.h"
#include "core/events/events_manager.h"
#include "engine/anim/animator.h"
#include "engine/random.h"
#include "engine/scene/node.h"

namespace bawl {
namespace {

constexpr float kTriggerHeld = 0.1f;
// Has to match the number of Reactions, as picks from 0 to 2 are cast to that enum.
constexpr int kReactionCount = 3;
constexpr SoundBank::LocalizeAudioClip kPraise[] = {SoundBank::voiceCool2, SoundBank::voiceNice5,
                                                    SoundBank::voiceLoveIt3};

}  // namespace

void MakeUpAnimController::WhenActivated() {
  ListenWhileActive(EventsManager::OnFacePainted, &MakeUpAnimController::OnFacePainted);
  ListenWhileActive(EventsManager::OnEndFacePainted, &MakeUpAnimController::OnEndFacePainted);
}

void MakeUpAnimController::OnFacePainted() {
  StartRoutine(DoReact());
  PlayVoice(random().Pick(kPraise));
}

Routine MakeUpAnimController::DoReact() {
  // _lastRand starts at 0, so the first reaction is Wink or Smile, never Surprise.
  int reaction = _lastRand;
  while (reaction == _lastRand) reaction = random().Range(0, kReactionCount);
  _lastRand = reaction;
  const ParameterId trigger(ToString(static_cast<Reactions>(reaction)));
  anim->SetTrigger(trigger);
  co_await Seconds(kTriggerHeld);
  // A trigger that the animator has not taken up by now is withdrawn, so that it cannot fire late.
  anim->ResetTrigger(trigger);
}

void MakeUpAnimController::OnEndFacePainted() { anim->SetTrigger("End"); }

}  // namespace bawl
