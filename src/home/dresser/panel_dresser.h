// The wardrobe of a house. It slides in beside the doll, dresses her saved record, and sells what the child lacks. It
// lives for the whole run and opens on the tab that it was closed on.
#pragma once

#include <optional>

#include "app/menu/on_demand_panel.h"
#include "engine/ui/sprite.h"
#include "home/dresser/dresser.h"
#include "home/records/baby_info.h"

namespace bawl {

class BuyItemPopup;
class UiRect;

class PanelDresser final : public OnDemandPanel<PanelDresser>, public Dresser {
 public:
  static constexpr const char* kName = "PanelDresser";

  Ref<UiRect> panelInventory, panelBottom;
  Ref<CanvasGroup> controls;  // All but the popups. They rest during a sale and while the panel slides away.
  Ref<BuyItemPopup> canAffordBuyItemPopup, noMoneyBuyItemPopup;

  BuyItemPopup& CanAffordBuyItemPopup() const { return *canAffordBuyItemPopup; }
  BuyItemPopup& NoMoneyBuyItemPopup() const { return *noMoneyBuyItemPopup; }

  void Show(float delay) override;
  // Slides away, and then closes.
  void HideUI();
  // Once for each opening. The doll walks back to her room, unless `toPhotos` says that the house is being left.
  void CloseDresser(bool toPhotos);
  void OnClickCamera();
  void OnClickResetClothes();

  // Answers whether the child paid for the item, with coins or by watching an ad.
  Task<bool> Sell(SpritePtr icon, int cost);

  BabySkinManager& Doll() const override;
  BabyInfo& Record() const override;

 private:
  void WhenWoken() override;
  void FillGrid() override;
  void Slide(bool in);
  Routine CloseAfterSlide();

  float startX = 0;
  std::optional<BabyInfo> babyStart;
  double timeEntered = 0;
  bool open = false;
  std::vector<Ref<Tween>> slides;
};

}  // namespace bawl
