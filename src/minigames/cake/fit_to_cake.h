// Cream and trimmings are modelled once for each outline of cake. This shows the one that fits the cake on the stand,
// and keeps it square with the cake, whichever way the piece that carries it has been turned.
#pragma once

#include "core/events/events_manager.h"
#include "engine/scene/node.h"
#include "minigames/cake/cake_element.h"
#include "minigames/cake/cake_manager.h"

namespace bawl {

class FitToCake : public Component {
 private:
  void WhenWoken() override { node().At(CakeManager::instance->cakeBase->outline).SetActive(true); }
  // After the tweens, which turn the piece.
  void WhenActivated() override {
    ListenWhileActive(EventsManager::OnLateUpdate, [this] {
      if (const Ref<CakeElement>& cake = CakeManager::instance->cakeBase) node().SetRotation(cake->node().Rotation());
    });
  }
};

}  // namespace bawl
