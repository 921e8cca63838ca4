// Thorns stuck in the pet, the tweezers that pull them, and the wounds on its skin that a held tool wipes away.
//
// Thorns and wounds count themselves as they wake. When one is done its count drops, and at 0 the phase ends. One
// that goes before it is done leaves its count, so the phase that waits for it is not left waiting.
#pragma once

#include <vector>

#include "engine/math.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace bawl {

class Camera;
class Collider;

// Counts one kind of target. Counts are cleared when a pet is chosen, so only what wakes after that counts.
struct TargetCount {
  int totalAmount = 0;
  void Clear() { totalAmount = 0; }
  // One is done. At 0 or below the running phase ends.
  void Done();
};

class Spike : public Component {
 public:
  static inline TargetCount count;
  static inline std::vector<Ref<Spike>> spikes;

  bool isRemoved = false;
  // It has shrunk away and left its wound: the tweezers let go of it.
  bool popped = false;
  // How far, in pixels, the finger must pull before it comes out.
  float outDistance = 150;
  Ref<Node> vfx;  // Copied where it pops.
  float killDelay = 2;
  Ref<Node> instantiatedVfx;
  Vec3 startPosition{0};

  static Spike* IsSpike(const Node* object);
  void Remove();
  void Kill();

 private:
  void WhenWoken() override;
  void WhenDestroyed() override;
};

class Tweezers : public Component {
 public:
  Ref<Camera> cam;
  LayerMask _spikesLayer = 0;
  // Where they rest: they fly there as their phase begins, and back after each pull.
  Ref<Node> holder;

 private:
  void WhenActivated() override;
  void WhenStarted() override;
  void GoHome(float seconds, Ease ease);
  void OnTouchDown(const Ray& ray);
  void OnTouch(const Ray& ray);
  void OnTouchUp();

  Ray _ray;
  std::optional<RaycastHit> _hit;
  Ref<Spike> _spike;
  Vec2 _grabInitPos{0};
  float _lastDistance = 0;
};

class Decal : public Component {
 public:
  static inline TargetCount count;
  static inline std::vector<Ref<Decal>> decals;

  bool isRemoved = false;
  Ref<Collider> collider;  // The trigger; off after the first contact.
  float killDelay = 2;
  // A contact wipes it; without, the contact is announced on the bus.
  bool dePool = true;
  bool destroy = true;
  bool nextPhase = true;

  void Remove();
  void Kill();

 private:
  void WhenWoken() override;
  void WhenDestroyed() override;
  void OnContact(Collider& other);
  bool counted = false;
  bool done = false;
};

// Leaves a wound where each thorn came out.
class DecalManager : public Component {
 public:
  Ref<Node> decalPrefab;  // Has a Decal.
  float _scale = 0.01f;   // The local scale of a new wound on all three axes.

 private:
  void WhenActivated() override;
  void Place(Vec3 position, Quat rotation, Node& parent);
};

}  // namespace bawl
