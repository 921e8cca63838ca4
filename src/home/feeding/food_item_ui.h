// One cell of the feeding panel: a food that the child owns, paid for by the helping, in coins or with an ad.
#pragma once

#include "engine/scene/component.h"

namespace bawl {

class CanvasGroup;
class Label;
class UiImage;

class FoodItemUI : public Component {
 public:
  Ref<UiImage> foodIcon;
  int cost = 0;
  Ref<Node> coinModeButton, adModeButton;  // Exactly one of them shows.
  // Fades the cell when it can be paid neither way: too dear, and no ad to be had.
  Ref<CanvasGroup> fade;
  Ref<Label> costText;

  // For the food at that place in the game's data. The cell shows only if there is one and it is owned.
  void Setup(int index);
  void ManageBuyButton(int playerMoney);
  // Refused, before anything is charged, while the doll is still eating or on the move, and when the food can be paid
  // neither with coins nor with an ad.
  void OnClickItem();
  Task<bool> WatchAdToPay();
  void Feed();

 private:
  void WhenActivated() override;
  Task<> FeedAfterAd();

  int _index = 0;
};

}  // namespace bawl
