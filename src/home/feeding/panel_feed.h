// What the child sees while the doll is at its food point: a strip of foods, and a hunger bar of its own.
#pragma once

#include <vector>

#include "app/menu/on_demand_panel.h"
#include "home/hud/bar_shaker.h"

namespace bawl {

class BuyItemPopup;
class FoodItemUI;
class UiImage;
class UiRect;

class PanelFeed : public OnDemandPanel<PanelFeed> {
 public:
  static constexpr const char* kName = "PanelFeed";

  Ref<UiRect> panelInventory;
  std::vector<Ref<FoodItemUI>> foodItems;
  Ref<UiImage> hungryBarLevel;
  Ref<BuyItemPopup> buyWithAdPopup;

  const Ref<BuyItemPopup>& BuyWithAdPopup() const { return buyWithAdPopup; }

  void Show(float delay) override;
  // Also brings back the HUD and the room's camera.
  void Hide() override;
  void Hide(bool obligue, float delay, Callback onHidden) override;
  void ShowUI();
  void HideUI();
  void Setup();
  void DrawHungryBar();
  void FillBar(float value);
  void VibrateBar(Node& tBar);
  // Only sends the doll away; its leaving the point is what hides the panel.
  void CloseButton();

 private:
  void WhenWoken() override { Init(); }
  void WhenActivated() override;
  void WhenDeactivated() override { ShowHandItems(true); }
  void Init();
  void Slide(float from, float to);
  void ShowHandItems(bool shown);
  Routine DoFill(float endPos, float delay);

  float startX = 0;                  // Where the strip was laid out.
  bool ready = false;                // That has been read.
  bool canGetHappinessGift = false;  // Hunger was not full when the panel opened.
  bool getHappinessGift = false;     // And it has been filled since.
  BarShaker shaker;
};

}  // namespace bawl
