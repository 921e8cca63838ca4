#pragma once

#include "app/data/shops_settings.h"
#include "core/ui/panel_transitions.h"

namespace bawl {

class ButtonShopUrl;

// The toy shops for the parent's language, as many of them as there are buttons.
class PanelBuyBabies : public PanelTransitions {
 public:
  std::vector<Ref<ButtonShopUrl>> buttonShops;
  ShopsSettings shopsSettings;

  void Setup();
};

}  // namespace bawl
