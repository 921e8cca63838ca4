#include "minigames/vet/vet_reactions.h"

#include <cmath>

#include "core/events/events_manager.h"
#include "engine/anim/animator.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/time.h"
#include "engine/tween/tweener.h"
#include "home/directors/game_director.h"
#include "home/doll/anim_handler.h"
#include "home/doll/baby_skin_manager.h"
#include "home/doll/model.h"
#include "minigames/vet/vet_manager.h"

namespace bawl {
namespace {

constexpr float kLookTime = 0.1f;
// While the treatment goes on, she leans in to look this often.
constexpr float kWatchEvery = 4;

// The hurt pet's slow breath, and the deeper sigh that comes every few breaths; how much it swells, flattening
// towards the table; its blinks; and how long it screws up its eyes when a thing is done.
constexpr float kBreath = 3.2f;
constexpr int kBreathsToSigh = 3;
constexpr float kBreathSwell = 0.012f, kSighSwell = 0.035f;
constexpr float kBlinkEvery = 2.7f, kBlinkTime = 0.2f;
constexpr float kWinceTime = 0.6f;

// An expression's numbers, as the pets' face shader reads them.
void Express(MeshRenderer& face, float blink, float squeeze, float lookY) {
  Material& look = face.material();
  look.SetFloat("_Sad", 1);
  look.SetFloat("_Frown", 1);
  look.SetFloat("_Weep", 0.7f);
  look.SetFloat("_Blink", blink);
  look.SetFloat("_Squeeze", squeeze);
  look.SetFloat("_LookY", lookY);
}

}  // namespace

void VetAnimListener::WhenWoken() { GameDirector::instance->idBaby = Structs::Babies::Zibbet; }

void VetAnimListener::WhenStarted() { babySkin->Setup(); }

void VetAnimListener::WhenActivated() {
  ListenWhileActive(EventsManager::OnSalute, [this] { anim->SetTrigger("Salute"); });
  ListenWhileActive(EventsManager::OnCelebrate, [this] { anim->SetBool("isClaping", true); });
  // Each success makes her throw up her hands, as every host does.
  ListenWhileActive(EventsManager::OnShowVfx, [this](Structs::VfxTypes) {
    if (babySkin->model) babySkin->model->anim->SetHands();
  });
  EveryFrame(Phase::Update, &VetAnimListener::Watch);
}

void VetAnimListener::Watch() {
  const VetManager* vet = VetManager::instance.Get();
  if (!vet || !vet->currentSetup || !babySkin->model || vet->currentPhase >= 3) return;
  AnimHandler& acts = *babySkin->model->anim;
  const int left = vet->TargetsLeft();
  if (vet->currentPhase == seenPhase && left >= 0 && left < seenLeft) acts.SetHands();
  seenPhase = vet->currentPhase;
  seenLeft = left;
  if ((stillFor += time().Delta()) >= kWatchEvery) {
    stillFor = 0;
    acts.SetLookingDresser();
  }
}

void VetPetAnimController::WhenActivated() {
  ListenWhileActive(EventsManager::OnPetSad, [this](bool active) { anim->SetBool("Sad", active); });
  ListenWhileActive(EventsManager::OnCelebrate, [this] { anim->SetBool("Finish", true); });
}

void HurtPet::WhenActivated() {
  if (rest == Vec3(0)) rest = node().LocalScale();
  clock = wince = 0;
  seenPhase = seenLeft = -1;
  EveryFrame(Phase::Update, &HurtPet::Mope);
}

void HurtPet::WhenDeactivated() { node().SetLocalScale(rest); }

void HurtPet::Mope() {
  clock += time().Delta();
  const float breath = std::fmod(clock, kBreath * kBreathsToSigh);
  const bool sighing = breath >= kBreath * (kBreathsToSigh - 1);
  const float swell = (sighing ? kSighSwell : kBreathSwell) * 0.5f * (1 - std::cos(2 * kPi * breath / kBreath));
  // It draws breath up and lets it out sinking back, so it is a little taller as it breathes in.
  node().SetLocalScale(rest * Vec3(1 + 0.4f * swell, 1 + swell, 1 + 0.4f * swell));

  if (const VetManager* vet = VetManager::instance.Get()) {
    const int left = vet->TargetsLeft();
    if (vet->currentPhase == seenPhase && left >= 0 && left < seenLeft) wince = kWinceTime;
    seenPhase = vet->currentPhase;
    seenLeft = left;
  }
  wince = std::max(0.0f, wince - time().Delta());
  if (!face) return;
  const float blinkAt = std::fmod(clock, kBlinkEvery);
  const float blink = blinkAt < kBlinkTime ? std::sin(kPi * blinkAt / kBlinkTime) : 0;
  // Eyes cast down, and up a little on the sigh, as if at whoever is helping.
  const float lookY = sighing ? -0.2f : -0.6f;
  Express(*face, std::max(blink, wince > 0 ? 1.0f : 0.0f), wince > 0 ? std::sin(kPi * wince / kWinceTime) : 0, lookY);
}

void LookAt::WhenActivated() { EveryFrame(Phase::Update, &LookAt::Turn); }

void LookAt::Turn() {
  if (!target) return;
  const Vec3 at = target->Position();
  const Vec3 from = node().Position();
  const Vec3 towards{at.x - from.x, 0, at.z - from.z};
  if (glm::dot(towards, towards) < 1e-10f) return;
  Tweens().Rotate(node(), LookRotation(towards), kLookTime).SetEase(Ease::InOutSine);
}

}  // namespace bawl
