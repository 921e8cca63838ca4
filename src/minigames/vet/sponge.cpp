#include "minigames/vet/sponge.h"

#include "app/sound/sound_manager.h"
#include "core/events/events_manager.h"
#include "core/util/tolvane_utils.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/random.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/tween/tweener.h"
#include "engine/ui/touch_router.h"
#include "minigames/vet/vet_layers.h"

namespace bawl {
namespace {

constexpr float kAppearWait = 2;
constexpr float kHomeTime = 1;
constexpr float kMostSprayPause = 1;

}  // namespace

void Sponge::WhenActivated() {
  ListenWhileActive(EventsManager::OnTouchDown, &Sponge::OnTouchDown);
  ListenWhileActive(EventsManager::OnTouch, &Sponge::OnTouch);
  ListenWhileActive(EventsManager::OnTouchUp, &Sponge::OnTouchUp);
  ListenWhileActive(EventsManager::OnChangePhase, [this] { contact.Stop(); });
}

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
  _enabled = true;
}

void Sponge::OnTouchDown(const Ray& ray) {
  if (!_enabled) return;
  _selecting = !engine().ui().IsPointerOverUi();
  OnTouch(ray);
}

void Sponge::OnTouchUp() {
  if (!_enabled) return;
  _inHand = false;
  _selecting = false;
  if (vfx) StopSpraying();
  TolvaneUtils::SetLayer(node(), Layer::Default, true);
  Tweens()
      .Move(node(), brushHolder->Position(), kHomeTime)
      .SetEase(Ease::InOutSine)
      .SetId(kGoHolder)
      .OnComplete([this] { contact.Stop(); });
  Tweens().Rotate(node(), brushHolder->Rotation(), kHomeTime).SetEase(Ease::InOutSine).SetId(kGoHolder);
}

void Sponge::OnTouch(const Ray& ray) {
  if (!_enabled) return;
  _ray = ray;
  _hit = engine().physics().Raycast(_ray, kInfinity, layerMask);
  if (_hit) {
    if (_selecting) {
      Grab(*_hit);
    } else {
      Follow();
    }
  }
  if (_inHand) Follow();
}

void Sponge::Grab(const RaycastHit& hit) {
  _selecting = false;
  if (hit.node.Get() == &node()) {
    _inHand = true;
  } else {
    const Sponge* owner = hit.node->GetAbove<Sponge>();
    if (!owner) return;
    _inHand = owner == this;
    if (_inHand && vfx) StartSpraying();
  }
  TolvaneUtils::SetLayer(node(), Layer::IgnoreRaycast, true);
}

void Sponge::Follow() {
  if (!_inHand) return;
  if (!_hit || _hit->node->layer != vet_layer::kAnimal) return Float();
  if (!isSpray && clipToPlay) contact.Play(clipToPlay, 1, false);
  // A move is asked for in every frame; each starts where the ones before have brought the tool, so together they
  // trail the finger by about their length.
  Tweener tweens = Tweens();
  tweens.Kill(kGoHolder);
  tweens.Move(node(), _hit->point, _smoothEffectTime).SetEase(Ease::InOutSine);
  Vec3 facing = ToEuler(LookRotation(_hit->normal));
  if (lookAtMesh) facing.x += 90;
  tweens.Rotate(node(), FromEuler(facing), _smoothEffectTime).SetEase(Ease::InOutSine);
}

void Sponge::Float() {
  contact.Stop();
  const Vec2 pointer = input().pointer().position;
  const Vec3 point = cam->ScreenToWorldPoint({pointer.x, pointer.y, _spongeFloatingZDistance});
  Tweens().Move(node(), point, _smoothEffectTime).SetEase(Ease::InOutSine);
}

void Sponge::StartSpraying() {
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
  while (true) {
    clipToPlay = SoundBank::spray;
    contact.Play(clipToPlay, 1, false);
    co_await Seconds(random().Range(0.0f, kMostSprayPause));
  }
}

}  // namespace bawl
