#pragma once

#include "app/data/shops_settings.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/ui/ui_image.h"
#include "platform/device.h"

namespace bawl {

// A shop's sign, which opens its page in the browser.
class ButtonShopUrl : public Component {
 public:
  Ref<UiImage> logo;
  std::string url;

  void Setup(const ShopsSettings::ShopInfo& shopInfo) {
    logo->SetSprite(shopInfo.icon);
    url = shopInfo.url;
    node().SetActive(true);
  }
  void OnClickShop() { engine().platform().device.OpenAddress(url); }
};

}  // namespace bawl
