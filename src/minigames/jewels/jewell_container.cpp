/*
 * Judges the gem dropped on one recess and drives the cover that shows whether the recess is
 * ready. The trigger's enter and exit events keep track of the gem inside, and CheckFill, called
 * by JewellsManager when the finger lets go, uses that gem up and reports a match. The cover opens
 * and closes by its x-scale; its tweens share one list, which a new command clears first, so that
 * an earlier one never pulls against it.
 */
#include "minigames/jewels/jewell_container.h"

#include "app/data/game_settings.h"
#include "app/sound/sound_manager.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "engine/tween/tweener.h"
#include "minigames/jewels/jewell.h"
#include "minigames/jewels/jewells_manager.h"

namespace bawl {
namespace {

const GameSettings::MinigamesSettings& Tuning() { return GameSettings::Instance()->minigamesSettings; }

Property<float> CoverWidthOf(Node& cover) { return Along(Axis::X, ScaleOf(cover)); }

// A cover of no width would still be drawn as a sliver across the recess, so it is hidden then.
void ShowIfWide(Node& cover) { cover.SetActive(cover.LocalScale().x > 0); }

void StopEffect(const Ref<ParticleSystem>& effect) {
  if (effect) effect->Stop();
}

}  // namespace

void JewellContainer::WhenActivated() {
  Collider& trigger = node().Require<Collider>();
  ListenWhileActive(trigger.onTriggerEnter, &JewellContainer::OnEnter);
  ListenWhileActive(trigger.onTriggerExit, &JewellContainer::OnExit);
}

void JewellContainer::Setup() {
  ClearTweens();
  _jewell = nullptr;
  filled = false;
  if (containerTap->parent() != &node()) containerTap->SetParent(node());
  const Vec3 scale = containerTap->LocalScale();
  containerTap->SetLocalScale({0, scale.y, scale.z});
  ShowIfWide(*containerTap);
}

void JewellContainer::OnEnter(Collider& other) {
  if (Jewell* jewell = other.node().Get<Jewell>()) {
    _jewell = *jewell;
    StopEffect(outlineWrongVFX);
  } else {
    StopEffect(outlineRightVFX);
  }
}

void JewellContainer::OnExit(Collider&) {
  _jewell = nullptr;
  DisableOutlines();
}

bool JewellContainer::CheckFill() {
  if (!_jewell) return false;
  JewellsManager& manager = *JewellsManager::instance;
  Jewell& jewell = *_jewell;
  // The gem is used up whatever the verdict: until one enters the trigger again, a further call
  // returns false.
  _jewell = nullptr;
  if (!manager.canEnterJewell) return false;
  // Shuts the gate for recesses asked after this one: a gem turned away here is not judged again
  // by a neighbour whose trigger it also touches.
  manager.ResetEnterJewell();
  if (jewell.jewellType == jewellType) {
    jewell.EnterContainer(node().Position());
    // Set before CheckFinishGame, which reads this flag on the recesses; otherwise the last gem
    // would not close the box.
    filled = true;
    manager.CheckFinishGame();
    ContainerCelebrationVFX();
    RemoveTap(0);
    PlaySound(SoundBank::dropStoneSuccess);
    return true;
  }
  PlaySound(SoundBank::dropStoneFail);
  if (outlineWrongVFX) outlineWrongVFX->Play();
  RemoveTap(Tuning().delayShowWrongJewellTap);
  return false;
}

void JewellContainer::PutTap(float delay) {
  ClearTweens();
  ScaleCover(1, Tuning().speedStartGameTaps, delay);
}

void JewellContainer::RemoveTap(float time) {
  ClearTweens();
  ScaleCover(0, Tuning().speedShowJewellTap, 0);
  // With a time of 0 the cover stays hidden; otherwise this second tween waits out the delay and
  // widens it again.
  if (time > 0) ScaleCover(1, Tuning().speedShowJewellTap, time);
}

void JewellContainer::ScaleCover(float width, float seconds, float delay) {
  _tapTweens.emplace_back(Tweens().To(CoverWidthOf(*containerTap), width, seconds).SetDelay(delay).OnUpdate([this] {
    ShowIfWide(*containerTap);
  }));
}

void JewellContainer::ClearTweens() {
  for (const Ref<Tween>& tween : _tapTweens) Kill(tween);
  _tapTweens.clear();
}

void JewellContainer::DisableOutlines() {
  StopEffect(outlineRightVFX);
  StopEffect(outlineWrongVFX);
}

void JewellContainer::ContainerCelebrationVFX() {
  DisableOutlines();
  JewellsManager::instance->PlaySuccessVFX(node().Position());
}

}  // namespace bawl
