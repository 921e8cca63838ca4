/*
 * Thorns and wounds add themselves to a static count as they wake and leave it once, either when
 * treated, through TargetCount::Done, or when destroyed before that. The tweezers drag a thorn
 * until the finger has gone far enough, then remove it and ask through OnDecal for a wound, which
 * DecalManager places. A wound in turn waits for the touch of a tool that is in hand. The last one
 * done moves VetManager to its next phase.
 */
#include "minigames/vet/wounds.h"

#include "app/sound/sound_manager.h"
#include "core/events/events_manager.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/random.h"
#include "engine/scene/node.h"
#include "engine/tween/tweener.h"
#include "engine/ui/touch_router.h"
#include "minigames/vet/vet_manager.h"

namespace bawl {
namespace {

constexpr float kShrinkTime = 0.3f;
constexpr float kShrinkOvershoot = 3;
constexpr float kLeastPull = 100, kMostPull = 200;
constexpr float kToolFlight = 1;
constexpr float kToolHome = 0.6f;

}  // namespace

void TargetCount::Done() {
  // Zero or less ends the phase, so a further Done after the last one would end another.
  if (--totalAmount <= 0 && VetManager::instance) VetManager::instance->NextPhase();
}

// --- Thorns ----------------------------------------------------------------------------------------------------------

void Spike::WhenWoken() {
  ++count.totalAmount;
  spikes.push_back(*this);
  // How far the finger must pull before this thorn gives way, drawn per thorn so that they do not
  // all feel alike.
  outDistance = random().Range(kLeastPull, kMostPull);
  // Kept because the thorn follows the finger later, while the wound is asked for where it stuck.
  startPosition = node().Position();
}

void Spike::WhenDestroyed() {
  // A popped thorn has already left the count through Done; taking it off again would end the
  // phase too early.
  if (!popped) {
    --count.totalAmount;
    if (VetManager::instance) VetManager::instance->TargetLeft();
  }
}

Spike* Spike::IsSpike(const Node* object) {
  if (!object) return nullptr;
  for (const Ref<Spike>& spike : spikes) {
    if (spike && &spike->node() == object) return spike.Get();
  }
  return nullptr;
}

void Spike::Remove() {
  // The pull goes on sending events while the thorn shrinks, and only the first may start the
  // tween and the count.
  if (std::exchange(isRemoved, true)) return;
  Tweens().Scale(node(), 0, kShrinkTime).SetEase(Ease::InBack, kShrinkOvershoot).OnComplete([this] {
    if (vfx) {
      // The burst hangs on the thorn's parent, since the thorn itself has been scaled to nothing.
      // Kill therefore has to destroy it separately.
      Node& burst = vfx->Copy(*node().parent());
      burst.SetPosition(node().Position()).SetRotation(kNoRotation).SetActive(true);
      instantiatedVfx = burst;
    }
    PlaySound(SoundBank::buttonBoing);
    // Set before Done, which may run NextPhase straight away, so that whatever looks at the thorn
    // from then on finds it finished.
    popped = true;
    count.Done();
    Delay(killDelay, &Spike::Kill);
  });
}

void Spike::Kill() {
  if (instantiatedVfx) instantiatedVfx->Destroy();
  std::erase(spikes, Ref<Spike>(*this));
  node().Destroy();
}

void Tweezers::WhenActivated() {
  ListenWhileActive(EventsManager::OnTouchDown, &Tweezers::OnTouchDown);
  ListenWhileActive(EventsManager::OnTouch, &Tweezers::OnTouch);
  ListenWhileActive(EventsManager::OnTouchUp, &Tweezers::OnTouchUp);
}

void Tweezers::WhenStarted() { GoHome(kToolFlight, Ease::OutBack); }

void Tweezers::GoHome(float seconds, Ease ease) {
  if (!holder) return;
  Tweens().Move(node(), holder->Position(), seconds).SetEase(ease);
  Tweens().Rotate(node(), holder->Rotation(), seconds).SetEase(ease);
}

void Tweezers::OnTouchDown(const Ray& ray) {
  if (_spike) return;
  _ray = ray;
  _hit = engine().physics().Raycast(_ray, kInfinity, _spikesLayer);
  if (!_hit) return;
  // A flight to the holder may still be running and would pull the tweezers off the point set
  // next.
  Tweens().Kill(node());
  node().SetPosition(_hit->point).SetRotation(LookRotation(glm::normalize(_ray.direction - kUp * 0.8f)));
  // Null when the hit node is no thorn in the list: the tweezers then stay at the point but drag
  // nothing.
  _spike = Spike::IsSpike(_hit->node.Get());
  _grabInitPos = input().pointer().position;
}

void Tweezers::OnTouch(const Ray& ray) {
  // A thorn that has popped is on its way out of the scene, and nothing holds it any more.
  if (_spike && _spike->popped) _spike = nullptr;
  if (!_spike || !_hit) return;
  _ray = ray;
  Spike& spike = *_spike;
  const Vec2 pull = input().pointer().position - _grabInitPos;
  // Squares are compared, which spares the root. With outDistance 150, a pull of (120, 100) gives
  // 24400 against 22500, and the thorn comes out.
  if (glm::dot(pull, pull) > spike.outDistance * spike.outDistance && !spike.isRemoved) {
    PlaySound(SoundBank::boing);
    spike.Remove();
    // The wound is asked for now, while the thorn still has its 0.3 seconds of shrinking ahead,
    // and so before the last pop can end the phase.
    EventsManager::CastDecal(spike.startPosition, spike.node().Rotation(), *spike.node().parent());
  }
  _lastDistance = _hit->distance;
  // The distance stays that of the grab, so the thorn moves sideways with the finger and keeps its
  // depth along the ray.
  spike.node().SetPosition(_ray.At(_lastDistance));
}

void Tweezers::OnTouchUp() {
  // After a press that met nothing the tweezers have not moved, and need no way home.
  if (_hit) GoHome(kToolHome, Ease::InOutSine);
  _hit = std::nullopt;
  _spike = nullptr;
}

// --- Wounds ----------------------------------------------------------------------------------------------------------

void Decal::WhenWoken() {
  ++count.totalAmount;
  counted = true;
  decals.push_back(*this);
  if (collider) Listen(collider->onTriggerEnter, &Decal::OnContact);
}

void Decal::WhenDestroyed() {
  // Only a wound that was counted and not yet treated is taken off here, as Done has already taken
  // off the others.
  if (counted && !done) {
    --count.totalAmount;
    if (VetManager::instance) VetManager::instance->TargetLeft();
  }
}

void Decal::OnContact(Collider& other) {
  // Sponge puts itself on IgnoreRaycast while it is held, so a tool lying at rest or flying home
  // does not treat the wound.
  if (other.node().layer != Layer::IgnoreRaycast || !collider->IsEnabled()) return;
  if (dePool) {
    Remove();
  } else {
    EventsManager::CastOverDecal(node(), destroy, nextPhase);
  }
  // One contact is enough: with the collider off, further touches end at the check above.
  collider->SetEnabled(false);
}

void Decal::Remove() {
  if (std::exchange(isRemoved, true)) return;
  Tweens().Scale(node(), 0, kShrinkTime).SetEase(Ease::InBack, kShrinkOvershoot).OnComplete([this] {
    // Marked before the count drops, so that the destruction after killDelay does not count the
    // wound a second time.
    done = true;
    count.Done();
    Delay(killDelay, &Decal::Kill);
  });
}

void Decal::Kill() { node().Destroy(); }

void DecalManager::WhenActivated() { ListenWhileActive(EventsManager::OnDecal, &DecalManager::Place); }

void DecalManager::Place(Vec3 position, Quat rotation, Node& parent) {
  Node& wound = decalPrefab->Copy(parent);
  wound.SetPosition(position).SetRotation(rotation);
  wound.SetLocalPosition(Vec3(0)).SetLocalScale(_scale);
  wound.SetActive(true);
}

}  // namespace bawl
