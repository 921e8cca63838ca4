// Asks the child whether to buy one item. It lives inside the panel that sells, which awaits its conclusion. It takes
// the coins itself and does not check that there are enough: which of its buttons are offered is up to that panel.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace bawl {

class Label;
class UiImage;

class BuyItemPopup : public Component {
 public:
  enum class PurchaseType { Food, Clothes };
  enum class InteractionType { BuyWithCoins, WatchAd, ClosePopup };

  struct PurchaseData {
    int coinCost = 0;
    SpritePtr itemIconSprite;  // Without one, the last picture stays.
    PurchaseType type{};
  };

  Ref<UiImage> itemFrame, itemIcon;
  SpritePtr foodFrameSprite, clothesFrameSprite;
  Ref<Label> itemFrameCoinCostText, buyButtonCoinCostText;
  Ref<Node> adButton, adPrompt;  // Shown only where an ad can be,
  Ref<Node> noAdPrompt;          // and this where none can.

  void Setup(const PurchaseData& data, std::string adSource);
  // WatchAd means that the ad was watched to its end.
  Task<InteractionType> AwaitResult() const;

  // Each is ignored once the popup has concluded, and while its ad is on its way.
  void OnBuyButtonClicked();
  void OnAdButtonClicked();
  void OnCloseButtonClicked();

 private:
  bool TakesTaps() const { return !concluded && !awaitingAd; }
  Task<> WatchAd();
  void Close(InteractionType conclusion);

  int coinCost = 0;
  bool concluded = false;
  bool awaitingAd = false;
  InteractionType conclusionType = InteractionType::ClosePopup;
  std::string adSource;
};

}  // namespace bawl
