// An extra part of the doll that a costume switches on, such as wings or a halo.
#pragma once

#include <vector>

#include "app/data/structs.h"
#include "engine/scene/component.h"

namespace bawl {

class ParticleSystem;

class AddonItem : public Component {
 public:
  Structs::AddonTypes addonType = Structs::AddonTypes::None;

  // Shows it.
  void Setup();
};

// The particles that an add-on leaves behind as the doll moves.
class VFXConfig : public Component {
 public:
  std::vector<Ref<ParticleSystem>> particleSystems;

  void ChangeEmissionOverDistance(float units);
};

}  // namespace bawl
