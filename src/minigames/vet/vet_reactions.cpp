#include "minigames/vet/vet_reactions.h"

#include "core/events/events_manager.h"
#include "engine/anim/animator.h"
#include "engine/scene/node.h"
#include "engine/tween/tweener.h"
#include "home/directors/game_director.h"
#include "home/doll/anim_handler.h"
#include "home/doll/baby_skin_manager.h"
#include "home/doll/model.h"

namespace bawl {
namespace {

constexpr float kLookTime = 0.1f;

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
