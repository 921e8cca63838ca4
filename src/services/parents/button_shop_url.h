#pragma once

#include "app/data/shops_settings.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "platform/device.h"

namespace bawl {

// A shop's sign, which opens its page in the browser.
class ButtonShopUrl : public Component {
 public:
  Ref<UiImage> logo;
  Ref<Label> title;  // The shop's name: its icon's name is also the term for it.
  std::string url;

  void Setup(const ShopsSettings::ShopInfo& shopInfo) {
    logo->SetSprite(shopInfo.icon);
    if (title) title->SetTerm(shopInfo.icon);
    url = shopInfo.url;
    node().SetActive(true);
  }
  void OnClickShop() { engine().platform().device.OpenAddress(url); }
};

}  // namespace bawl
