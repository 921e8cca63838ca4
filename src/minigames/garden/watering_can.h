// The garden's watering can. A finger on it tilts it and starts the water; it then hovers over the ground under the
// finger, and every flower that the water reaches blooms. Let go, it stops pouring, tilts back and flies home, and
// answers no finger until it is there.
#pragma once

#include <optional>

#include "app/sound/held_sound.h"
#include "engine/math.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"

namespace bawl {

class Collider;
class ParticleSystem;
class MeshRenderer;
class Tween;

class WateringCan : public Component {
 public:
  static constexpr float kTilt = 65;
  static constexpr float kTiltTime = 0.5f;
  static constexpr float kFlightHomeTime = 1;

  Ref<Node> pivot;         // What tilts.
  Ref<Collider> collider;  // The water's reach: a trigger, on only while pouring.
  Ref<ParticleSystem> waterFoamVFX;
  Ref<MeshRenderer> waterStreamRenderer;
  Vec3 _initPos{0};
  bool _selected = false;
  std::optional<RaycastHit> _hit;
  bool _lock = false;  // From the release until it is home again.
  float rainingHeight = 2;
  std::vector<Ref<Tween>> WateringTweenList;  // The tilt and the stream.
  bool _watering = false;
  // The pouring, which stops with the can whatever becomes of the finger.
  HeldSound wateringLoop;

  void Setup();
  void InitWatering();
  void EndWatering();

 private:
  void WhenActivated() override;

  void OnTouchDown(const Ray& ray);
  void OnTouch(const Ray& ray);
  void OnTouchUp();
  void OnWater(Collider& other);
  // The two ends of the stream: while the first is above 0 its foot is missing, and while the second is, its head.
  void ShowStream(float bottomToTop, float topToBottom);
};

}  // namespace bawl
