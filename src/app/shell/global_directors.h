// The root of the managers that live for the whole run. It leaves the splash scene and then wakes them, so that a
// second copy can remove itself before any of its managers has woken.
#pragma once

#include "core/singleton/claim_instance.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"

namespace bawl {

class GlobalDirectors : public Component {
 public:
  static inline Ref<GlobalDirectors> instance;

  Ref<Node> geo;  // Holds the managers; inactive until now.

 private:
  void WhenWoken() override {
    if (!ClaimInstance(instance, *this)) return;
    node().SetParent(engine().scenes().Persistent());
    geo->SetActive(true);
  }
};

}  // namespace bawl
