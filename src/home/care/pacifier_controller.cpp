/*
 * Plays the giving of the pacifier as a timed routine: the crying stops, the pacifier shows in the
 * hand and then in the mouth, and the fun is credited at the end.
 */
#include "home/care/pacifier_controller.h"

#include "app/sound/sound_manager.h"
#include "engine/scene/node.h"
#include "home/directors/visit.h"
#include "home/doll/anim_handler.h"
#include "home/doll/character_controller.h"
#include "home/doll/vfx_handler.h"

namespace bawl {
namespace {

constexpr float kTimeInHand = 3.5f;
constexpr float kTimeToSettle = 1;

}  // namespace

void PacifierController::SetPacifier() {
  pacifier->node().SetActive(false);
  StartRoutine(DoUsePacifier());
  visit::ReportPlay("pacifier");
}

void PacifierController::CancelPacifier() {
  // The routine must stop first, or it would go on to show the pacifier in the mouth. Cancelled
  // before its 4.5 seconds are up, it credits no fun.
  StopRoutines();
  ShowIn(Place::Nowhere);
}

Routine PacifierController::DoUsePacifier() {
  StopCrying();
  character->anim().SetPacifier();
  ShowIn(Place::Hand);
  PlaySound(SoundBank::jingleTrumpets);
  co_await Seconds(kTimeInHand);
  ShowIn(Place::Mouth);
  co_await Seconds(kTimeToSettle);
  EndUsePacifier();
}

void PacifierController::StopCrying() {
  character->vfx().SetCry(false);
  character->anim().SetCry(false);
  character->anim().SetSad(0);
}

// All three objects are set on each call, so hand and mouth never show together.
void PacifierController::ShowIn(Place place) {
  const VfxHandler& vfx = character->vfx();
  vfx._dummyHand->SetActive(place == Place::Hand);
  vfx._dummyMouth->SetActive(place == Place::Mouth);
  vfx._shineVFX->SetActive(place == Place::Hand);
}

void PacifierController::EndUsePacifier() { visit::CreditFun(); }

}  // namespace bawl
