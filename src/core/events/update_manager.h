// Turns the engine's frame into the bus's OnUpdate, OnFixedUpdate and OnLateUpdate. A second copy removes itself.
#pragma once

#include "engine/scene/component.h"

namespace bawl {

class UpdateManager : public Component {
 public:
  static inline Ref<UpdateManager> instance;

 private:
  void WhenWoken() override;
  void WhenActivated() override;
};

}  // namespace bawl
