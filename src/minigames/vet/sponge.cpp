/*
 * Carries one hand tool through its life: it waits, flies to the holder, is grabbed, glides over
 * the pet or floats under the finger, and flies home. HeldTool drives it through Grab, Follow and
 * LetGo, which do nothing until DoAppear has set _enabled. The node's layer tells the targets
 * whether the tool is in use, and one HeldSound serves both the rubbing and the spray.
 */
#include "minigames/vet/sponge.h"

#include "app/sound/sound_manager.h"
#include "core/events/events_manager.h"
#include "core/util/tolvane_utils.h"
#include "engine/particles/particle_system.h"
#include "engine/random.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/tween/tweener.h"
#include "minigames/vet/vet_layers.h"

namespace bawl {
namespace {

constexpr float kAppearWait = 2;
constexpr float kHomeTime = 1;
constexpr float kMostSprayPause = 1;

}  // namespace

void Sponge::WhenActivated() {
  HeldTool::WhenActivated();
  ListenWhileActive(EventsManager::OnChangePhase, [this] { contact.Stop(); });
}

// The way home and the sounds are ended here, so that the completion of GoHome does not come to a
// tool that is switched off.
void Sponge::WhenDeactivated() {
  Tweens().Kill(kGoHolder);
  contact.Stop();
  StopSpraying();
}

void Sponge::WhenStarted() {
  if (vfx) vfx->Stop();
  StartRoutine(DoAppear());
}

Routine Sponge::DoAppear() {
  co_await Seconds(kAppearWait);
  _initPos = node().Position();
  _initRot = node().Euler();
  if (fakeSponge) fakeSponge->SetActive(false);
  Tweens().Move(node(), brushHolder->Position(), _appearTime).SetEase(_appearEase);
  Tweens().Rotate(node(), brushHolder->Rotation(), _appearTime).SetEase(_appearEase);
  co_await Seconds(_appearTime);
  // Ready answers true only from here on, so the finger cannot pull the tool out of its first
  // flight.
  _enabled = true;
}

void Sponge::LetGo() {
  if (vfx) StopSpraying();
  // Off IgnoreRaycast again: a wound that the tool brushes on its way home no longer answers to
  // it.
  TolvaneUtils::SetLayer(node(), Layer::Default, true);
  GoHome(brushHolder->Position(), brushHolder->Rotation(), kHomeTime).OnComplete([this] { contact.Stop(); });
}

// Only a spray taken by a collider of one of its parts sprays.
HeldTool::Take Sponge::Grab(const RaycastHit& hit) {
  Take take = Take::Held;
  // A hit on the tool's own node takes it at once. A hit on another node counts only if the
  // nearest Sponge above it is this one.
  if (hit.node.Get() != &node()) {
    const Sponge* owner = hit.node->GetAbove<Sponge>();
    if (!owner) return Take::Missed;
    take = owner == this ? Take::Held : Take::Missed;
    if (take == Take::Held && vfx) StartSpraying();
  }
  TolvaneUtils::SetLayer(node(), Layer::IgnoreRaycast, true);
  return take;
}

void Sponge::Follow() {
  if (!_inHand) return;
  if (!_hit || _hit->node->layer != vet_layer::kAnimal) return Float();
  // The spray is left out because DoSpraySound plays its clip in its own rhythm.
  if (!isSpray && clipToPlay) contact.Play(clipToPlay, 1, false);
  // A move is asked for in every frame; each starts where the ones before have brought the tool, so together they
  // trail the finger by about their length.
  Tweener tweens = Tweens();
  // Without this the flight home from the last release would go on pulling against the finger.
  tweens.Kill(kGoHolder);
  tweens.Move(node(), _hit->point, _smoothEffectTime).SetEase(Ease::InOutSine);
  Vec3 facing = ToEuler(LookRotation(_hit->normal));
  if (lookAtMesh) facing.x += 90;
  tweens.Rotate(node(), FromEuler(facing), _smoothEffectTime).SetEase(Ease::InOutSine);
}

void Sponge::Float() {
  contact.Stop();
  FloatUnderFinger(*cam, _spongeFloatingZDistance, _smoothEffectTime);
}

void Sponge::StartSpraying() {
  // A loop that is already running is kept, so two never sound at once. StopSpraying clears the
  // handle, which lets the next grab start a new one.
  if (!sprayCoroutine) sprayCoroutine = StartRoutine(DoSpraySound());
  vfx->Play();
}

void Sponge::StopSpraying() {
  Stop(sprayCoroutine);
  sprayCoroutine = nullptr;
  contact.Stop();
  if (vfx) vfx->Stop();
}

Routine Sponge::DoSpraySound() {
  // It has no end of its own and runs until StopSpraying stops it. The pause is drawn anew after
  // every puff, from none to one second.
  while (true) {
    clipToPlay = SoundBank::spray;
    contact.Play(clipToPlay, 1, false);
    co_await Seconds(random().Range(0.0f, kMostSprayPause));
  }
}

}  // namespace bawl
