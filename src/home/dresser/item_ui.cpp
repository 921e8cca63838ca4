/*
 * Fills a dresser's cell from the item tables and carries out a tap on it. Setup finds the item
 * and ends in Display, which is what makes the cell visible. A tap runs Choose, which sells the
 * item if need be, equips it and then raises OnClickItem. That event makes the active cells run
 * Setup again, so that the frame moves from the old choice to the new one.
 */
#include "home/dresser/item_ui.h"

#include "app/data/game_info_manager.h"
#include "app/data/item_tables.h"
#include "app/player/player_manager.h"
#include "core/enum_names.h"
#include "core/events/events_manager.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "home/doll/anim_handler.h"
#include "home/doll/baby_skin_manager.h"
#include "home/doll/model.h"
#include "home/doll/vfx_handler.h"
#include "home/dresser/dresser_baby.h"
#include "home/dresser/outfit.h"
#include "home/dresser/panel_dresser.h"
#include "home/photos/panel_photos.h"
#include "services/analytics/analytics_events.h"
#include "services/analytics/analytics_manager.h"

namespace bawl {
namespace {

using Structs::CategoryTypes;

const GameInfoManager& Tables() { return *GameInfoManager::Instance(); }
ItemManager& Belongings() { return *PlayerManager::instance->itemManager; }

}  // namespace

void ItemUI::WhenActivated() {
  // A choice in one cell can unequip another, so each active cell reads its state afresh.
  ListenWhileActive(EventsManager::OnClickItem, [this] { Setup(_currentCategory, _index); });
}

void ItemUI::Setup(CategoryTypes currentCategory, int index) {
  _currentCategory = currentCategory;
  _index = index;
  _babySkinManager = Dresser::Current().Doll();
  _babyInfo = &Dresser::Current().Record();
  // Dolls come from the player's list and have no item id, so they skip the tables.
  if (currentCategory == CategoryTypes::Babies) return ShowDoll();
  VisitItems(Tables(), currentCategory, [&]<class Info>(const std::vector<Info>& table) {
    // Food is left out at compile time: it is nothing to wear, and its table needs none of the
    // functions used here.
    if constexpr (!std::same_as<Info, FoodItemInfo>) {
      // The grid may have more cells than the table has items; the spare ones stay hidden after
      // ClearGrid.
      if (index >= std::ssize(table)) return;
      // Set before ShowItem, because IsOwned and IsWorn look the item up by it.
      _itemId = ToInt(table[index].item);
      ShowItem(table[index]);
    }
  });
}

// Serves the tables without an overload of their own. For costumes and backdrops the plain
// functions below win over the template.
template <class Info>
void ItemUI::ShowItem(const Info& info) {
  Display(info.icon(), info.cost, IsOwned(), IsWorn());
}

// The costume that a doll comes in is hers, even if it is cut for another doll or is for sale to the rest.
void ItemUI::ShowItem(const CostumeItemInfo& costume) {
  const bool herOwn = costume.item == Tables().GetBaby(_babyInfo->babyName)->costumeBase;
  // A costume that does not suit her is never displayed, so its cell stays hidden in a cleared
  // grid.
  if (herOwn || costume.Suits(_babyInfo->babyName))
    Display(costume.icon(), costume.cost, herOwn || IsOwned(), IsWorn());
}

void ItemUI::ShowItem(const BackgroundItemInfo& backdrop) {
  // Backdrops have no slot in the record, so IsWorn cannot serve them. The one in use is known by
  // the name of the hanging sprite, and there may be no sprite yet.
  const SpritePtr& hanging = PanelPhotos::instance->background->sprite();
  Display(backdrop.icon, backdrop.cost, IsOwned(), hanging && hanging->name == backdrop.image);
}

void ItemUI::ShowDoll() {
  const std::vector<BabyInfo>& dolls = PlayerManager::instance->babyManager->babies;
  if (_index >= std::ssize(dolls)) return;
  const BabyInfo& doll = dolls[_index];
  Display(ToString(doll.babyName), 0, doll.purchased, doll.babyName == _babySkinManager->skin);
}

bool ItemUI::IsOwned() const { return Belongings().GetItemData(_currentCategory, _itemId)->purchased; }

// Dereferences the slot unchecked, so it may only be asked for categories that SlotFor knows.
bool ItemUI::IsWorn() const { return *outfit::SlotFor(*_babyInfo, _currentCategory, _index) == _itemId; }

void ItemUI::Display(const std::string& icon, int price, bool owned, bool equipped) {
  node().name = icon;
  itemIcon->SetSprite(icon);
  cost = price;
  coinPriceText->SetText(std::to_string(cost));
  SetPurchased(owned);
  equippedFrame->SetActive(equipped);
  node().SetActive(true);
}

void ItemUI::SetPurchased(bool owned) {
  purchased = owned;
  background->SetSprite(owned ? backgroundOwnedSprite : backgroundUnownedSprite);
  coinPricePanel->SetActive(!owned);
}

Task<> ItemUI::Choose() {
  AnalyticsManager::ReportInteraction("clothes_change");
  // An owned item skips the sale. A refused sale gives false, and then nothing is equipped.
  const bool owned = purchased || co_await Purchase();
  // The house may have been left during the sale.
  if (!node().IsActiveInTree()) co_return;
  if (owned) Equip();
  EventsManager::CastOnClickItem();
}

Task<bool> ItemUI::Purchase() {
  if (!co_await PanelDresser::instance().Sell(itemIcon->sprite(), cost)) co_return false;
  Belongings().MarkSpecificItemAsPurchased(_currentCategory, _index);
  SetPurchased(true);
  co_return true;
}

void ItemUI::Equip() {
  // Null for backdrops and dolls, which the next two lines handle instead.
  if (int* slot = outfit::SlotFor(*_babyInfo, _currentCategory, _index)) Wear(*slot);
  if (_currentCategory == CategoryTypes::Backgrounds) HangBackdrop();
  if (_currentCategory == CategoryTypes::Babies) PutOnStage();
  PlayerManager::Save();
}

// `slot` is the field in the record itself. Tapping what is worn takes it off: with 4 in the slot,
// item 4 leaves kNothing there. A costume is the exception and stays on.
void ItemUI::Wear(int& slot) {
  const bool comesOff = slot == _itemId && _currentCategory != CategoryTypes::Costume;
  slot = comesOff ? BabyInfo::kNothing : _itemId;
  // Passes the slot after the change, so taking something off is reported as kNothing and not as
  // the item.
  ReportChoice(slot);
  _babySkinManager->RefreshSkin();
  _babySkinManager->model->anim->SetLookingDresser();
}

void ItemUI::HangBackdrop() {
  // ShowItem compares this image name to find the backdrop in use.
  PanelPhotos::instance->background->SetSprite(Tables().GetBackgroundByIndex(_index).image);
  ReportChoice(_itemId);
}

void ItemUI::PutOnStage() {
  const Structs::Babies doll = Tables().GetBabyByIndex(_index).babyName;
  // The tabs' badges ask for this doll, so it has to change along with the skin.
  DresserBaby::instance->idBaby = doll;
  _babySkinManager->SetSkin(doll, false);
  // 1 is fully clean: the dirt blend becomes 0 on the new doll.
  _babySkinManager->model->vfx->SetDirty(1);
  _babySkinManager->model->anim->SetSaluteDresser();
  PlayerManager::instance->babyManager->SeeBaby(doll);
}

void ItemUI::ReportChoice(int item) const {
  Belongings().SeeItem(_currentCategory, item);
  DresserClothesSelectedEvent(GameDirector::instance->idBaby, _currentCategory, item).Log();
}

}  // namespace bawl
