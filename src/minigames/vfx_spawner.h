// A place where the success effect bursts whenever the bus asks for it. Its effects are pooled.
#pragma once

#include <optional>

#include "app/data/structs.h"
#include "minigames/pooleable_vfx.h"

namespace bawl {

class VfxSpawner : public Component {
 public:
  Structs::VfxTypes type = Structs::VfxTypes::ActionSuccesful;
  Ref<PooleableVfx> effectTemplate;
  std::optional<TolvanePool::Pool<PooleableVfx>> pool;
  int poolSize = 10;

  void Take();
  void Disable(PooleableVfx& vfx);

 private:
  void WhenActivated() override;
  void WhenStarted() override { GeneratePool(); }
  void GeneratePool();
  void OnShowVfxListener(Structs::VfxTypes vfxType);
};

}  // namespace bawl
