/*
 * Turns a matching request on the bus into one pooled effect, reset to its parent's origin and
 * played with a sound; Disable stops the effect and gives it back.
 */
#include "minigames/vfx_spawner.h"

#include "app/sound/sound_manager.h"
#include "core/events/events_manager.h"

namespace bawl {

void VfxSpawner::WhenActivated() { ListenWhileActive(EventsManager::OnShowVfx, &VfxSpawner::OnShowVfxListener); }

void VfxSpawner::GeneratePool() {
  pool.emplace(effectTemplate->node().Copy(node()).SetActive(false).Require<PooleableVfx>());
  pool->SetSize(poolSize);
}

void VfxSpawner::OnShowVfxListener(Structs::VfxTypes vfxType) {
  // The pool is empty until WhenStarted has run, so an earlier request is dropped.
  if (vfxType == type && pool) Take();
}

void VfxSpawner::Take() {
  PooleableVfx& vfx = *pool->Take(true);
  vfx.node().SetLocalPosition({}).SetRotation(kNoRotation).SetLocalScale(1).SetActive(true);
  vfx.vfxSpawner = *this;
  vfx.Play();
  PlaySound(SoundBank::magicAppearance);
}

void VfxSpawner::Disable(PooleableVfx& vfx) {
  vfx.Stop();
  pool->Release(vfx);
}

}  // namespace bawl
