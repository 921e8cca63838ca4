/*
 * Plays a set of particle systems together and starts a timer with them, which after `killTime`
 * seconds switches the node off and hands it to its spawner.
 */
#include "minigames/pooleable_vfx.h"

#include "engine/particles/particle_system.h"
#include "minigames/vfx_spawner.h"

namespace bawl {

void PooleableVfx::Play() {
  StartRoutine(DoWait());
  for (const Ref<ParticleSystem>& vfx : vfxs) vfx->Play();
}

void PooleableVfx::Stop() {
  for (const Ref<ParticleSystem>& vfx : vfxs) vfx->Stop();
}

void PooleableVfx::Kill() {
  node().SetActive(false);
  vfxSpawner->Disable(*this);
}

Routine PooleableVfx::DoWait() {
  co_await Seconds(killTime);
  Kill();
}

}  // namespace bawl
