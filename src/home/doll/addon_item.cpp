/*
 * Switches a costume's add-on on, and sets one emission rate for all the particle systems of an
 * effect.
 */
#include "home/doll/addon_item.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/node.h"

namespace bawl {

void AddonItem::Setup() { node().SetActive(true); }

void VFXConfig::ChangeEmissionOverDistance(float units) {
  for (const Ref<ParticleSystem>& system : particleSystems) system->settings.ratePerDistance = units;
}

}  // namespace bawl
