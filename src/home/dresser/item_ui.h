// One cell of a dresser: something to wear, a backdrop or a doll. A tap puts it on or takes it off, after offering it
// for sale if the child does not own it.
#pragma once

#include "app/data/structs.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace bawl {

class BabySkinManager;
class Label;
class UiImage;
struct BabyInfo;
struct BackgroundItemInfo;
struct CostumeItemInfo;

class ItemUI : public Component {
 public:
  Ref<UiImage> itemIcon, background;
  SpritePtr backgroundUnownedSprite, backgroundOwnedSprite;
  Ref<Node> equippedFrame, coinPricePanel;
  Ref<Label> coinPriceText;

  // Shows the item at that place of the category's table. With none there for this doll, the cell stays as it is.
  void Setup(Structs::CategoryTypes currentCategory, int index);
  void OnClickItem() { StartTask(Choose()); }
  bool Purchased() const { return purchased; }

 private:
  void WhenActivated() override;

  template <class Info>
  void ShowItem(const Info& info);
  void ShowItem(const CostumeItemInfo& costume);
  void ShowItem(const BackgroundItemInfo& backdrop);
  void ShowDoll();
  bool IsOwned() const;
  bool IsWorn() const;
  void Display(const std::string& icon, int price, bool owned, bool equipped);
  void SetPurchased(bool owned);

  Task<> Choose();
  Task<bool> Purchase();
  void Equip();
  void Wear(int& slot);
  void HangBackdrop();
  void PutOnStage();
  void ReportChoice(int item) const;

  Structs::CategoryTypes _currentCategory{};
  int _index = 0;
  int _itemId = 0;  // The item's value in its enumeration.
  int cost = 0;
  bool purchased = false;
  Ref<BabySkinManager> _babySkinManager;
  BabyInfo* _babyInfo = nullptr;  // The player's or the booth's; either outlives the cell's showing.
};

}  // namespace bawl
