// What shows on the doll besides her clothes: tears, dirt and the pacifier.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace bawl {

class MeshRenderer;
class ParticleSystem;

class VfxHandler : public Component {
 public:
  Ref<Node> pacifierMouth;
  Ref<Node> tears;
  Ref<ParticleSystem> dirty;
  // The pacifier activity switches these three.
  Ref<Node> _shineVFX;
  Ref<Node> _dummyHand;
  Ref<Node> _dummyMouth;
  // Those that show dirt.
  std::vector<Ref<MeshRenderer>> renderers;

  void SetCry(bool active);
  // `amount` is how clean the doll is, from 0 to 1. Dressing her again wipes the dirt off.
  void SetDirty(float amount);
  void SetPacifier(bool active);
};

}  // namespace bawl
