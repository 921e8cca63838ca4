// One burst of the success effect, which goes back to its spawner's pool when it has played.
#pragma once

#include "core/pool/pool.h"

namespace bawl {

class ParticleSystem;
class VfxSpawner;

class PooleableVfx : public TolvanePool::PooledComponent<PooleableVfx> {
 public:
  std::vector<Ref<ParticleSystem>> vfxs;
  float killTime = 3;
  Ref<VfxSpawner> vfxSpawner;

  void Play();
  void Stop();
  void Kill();

 private:
  Routine DoWait();
};

}  // namespace bawl
