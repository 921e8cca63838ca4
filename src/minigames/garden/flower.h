// A flower of the bed. It starts grey, blooms in its own colour when the water reaches it, and is then carried by the
// finger into the box of that colour. Let go anywhere else, it either stays in the bed or flies back to where it was
// picked up.
#pragma once

#include <optional>

#include "app/data/structs.h"
#include "engine/math.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"

namespace bawl {

class Animator;
class Collider;
class FlowerBox;
class MeshRenderer;
class ParticleSystem;

class Flower : public Component {
 public:
  static constexpr float kReturnTime = 1;

  bool isBeauty = false;
  Ref<Animator> anim;  // The bool "healthy", and the trigger "force" that skips the opening.
  Ref<MeshRenderer> renderer;
  Ref<Collider> collider;
  Ref<ParticleSystem> plantVfx, successVFX;
  // One for each colour, in the order of the colours.
  std::vector<Ref<ParticleSystem>> waterVfx;
  std::optional<RaycastHit> _hit;
  bool _selected = false;
  Vec3 lastPos{0};
  Structs::FlowerColors flowerColor = Structs::FlowerColors::ColorA;
  Ref<FlowerBox> currentFlowerBox;
  bool saved = false;  // In its box: it no longer answers the finger.
  bool block = false;  // Flying back.

  void Setup();
  void BecomeInBeautifulFlower(bool force);
  void SetBeauty(bool active) {
    if (active) BecomeInBeautifulFlower(true);
  }
  void RandomAnimTime();
  void ReturnToLastPos();

 private:
  void WhenActivated() override;
  void WhenStarted() override { Setup(); }

  void OnTouchDown(const Ray& ray);
  void OnTouch(const Ray& ray);
  void OnTouchUp();
  void OnTriggerEnter(Collider& other);
  void OnTriggerExit(Collider& other);
};

}  // namespace bawl
