/*
 * Prices a food, shows how it can be paid, and starts the feeding. A tap either takes the coins
 * and feeds at once, or goes through an ad and feeds afterwards; both ways end in Feed, which
 * charges nothing itself. ManageBuyButton runs at setup and again whenever the money changes, so
 * the buttons keep up with what the child has.
 */
#include "home/feeding/food_item_ui.h"

#include "app/data/game_info_manager.h"
#include "app/player/player_manager.h"
#include "core/events/events_manager.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "home/directors/home_director.h"
#include "home/directors/visit.h"
#include "home/feeding/feed_controller.h"
#include "home/tasks/task_manager.h"
#include "home/walking/path_director.h"
#include "services/ads/ads_bridge.h"
#include "services/analytics/analytics_events.h"

namespace bawl {
namespace {

constexpr float kUnavailableAlpha = 0.45f;

// The doll must have arrived at the food point and have finished her last helping. Without a house
// the answer is no, which lets Feed use the director unchecked.
bool CanEat() {
  const HomeDirector* home = HomeDirector::instance.Get();
  return home && !home->feedController->feeding && !home->pathDirector->working &&
         home->pathDirector->currentActivity == Structs::Activities::Food;
}

}  // namespace

void FoodItemUI::WhenActivated() { ListenWhileActive(EventsManager::OnChangeMoney, &FoodItemUI::ManageBuyButton); }

void FoodItemUI::Setup(int index) {
  const GameInfoManager& info = *GameInfoManager::Instance();
  // The cell is left as it was, so the caller must have hidden it beforehand, as PanelFeed::Setup
  // does.
  if (index >= std::ssize(info.foods)) return;
  _index = index;
  const FoodItemInfo& food = info.GetFoodByIndex(index);
  foodIcon->SetSprite(ToString(food.item));
  cost = food.cost;
  costText->SetText(std::to_string(cost));
  ManageBuyButton(PlayerManager::instance->money());
  node().SetActive(PlayerManager::instance->itemManager->GetFood(food.item)->itemData.purchased);
}

void FoodItemUI::ManageBuyButton(int playerMoney) {
  // With a cost of 30, 30 coins show the coin button; 29 show the ad button if an ad can be had,
  // and otherwise the coin button, faded to 0.45.
  const bool byAd = playerMoney < cost && AdsBridge::CanOfferRewardedAd();
  adModeButton->SetActive(byAd);
  coinModeButton->SetActive(!byAd);
  if (fade) fade->alpha = playerMoney >= cost || byAd ? 1 : kUnavailableAlpha;
}

void FoodItemUI::OnClickItem() {
  if (!CanEat()) return;
  if (PlayerManager::instance->money() < cost) {
    if (AdsBridge::CanOfferRewardedAd()) StartTask(FeedAfterAd());
    return;
  }
  PlayerManager::instance->AddMoney(-cost);
  PlayerManager::Save();
  Feed();
}

Task<bool> FoodItemUI::WatchAdToPay() { co_return co_await AdsBridge::ShowRewardedAd("buy_food", ""); }

Task<> FoodItemUI::FeedAfterAd() {
  // Asked again, because the doll may have walked off or begun another helping while the ad ran.
  if (co_await WatchAdToPay() && CanEat()) Feed();
}

void FoodItemUI::Feed() {
  const FoodItemInfo& food = GameInfoManager::Instance()->GetFoodByIndex(_index);
  HomeDirector::instance->feedController->SetFeed(food);
  TaskManager::instance->IncreaseProgress(TaskType::Feed);
  BabyFedEvent(visit::Baby(), food.name).Log();
  visit::NoteInteraction();
}

}  // namespace bawl
