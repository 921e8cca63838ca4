#include "minigames/vet/vet_reactions.h"

#include "core/events/events_manager.h"
#include "engine/anim/animator.h"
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
