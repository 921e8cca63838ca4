// Cream and trimmings are modelled once for each outline of cake. This shows the one that fits the cake on the stand.
#pragma once

#include "engine/scene/node.h"
#include "minigames/cake/cake_element.h"
#include "minigames/cake/cake_manager.h"

namespace bawl {

class FitToCake : public Component {
 private:
  void WhenWoken() override { node().At(CakeManager::instance->cakeBase->outline).SetActive(true); }
};

}  // namespace bawl
