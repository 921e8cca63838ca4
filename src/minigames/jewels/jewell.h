// A loose gem of the jewel box. It is picked and slid by the finger, flies home from a slot of another shape, and
// settles for good into its own.
#pragma once

#include "app/data/structs.h"
#include "engine/math.h"
#include "engine/scene/component.h"

namespace bawl {

class Collider;
class ParticleSystem;

class Jewell : public Component {
 public:
  Structs::JewellTypes jewellType{};
  bool finished = false;
  Ref<Collider> sphereCollider;
  Ref<ParticleSystem> outlineVFX;  // The glow of the idle hint.
  Vec3 initPos{0};

  void Setup();
  // Into its slot, a little lower than the slot's place; it can no longer be picked.
  void EnterContainer(Vec3 pos);
  // Home again, after a drop that no slot took.
  void ResetPosition();
  void PlayVFX(bool state);
};

}  // namespace bawl
