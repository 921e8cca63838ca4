/*
 * Runs one purchase question from Setup to a conclusion. The panel calls Setup and then awaits
 * AwaitResult, while the button handlers take coins or show an ad and end in Close, which stores
 * the answer and hides the popup.
 */
#include "home/dresser/buy_item_popup.h"

#include "app/player/player_manager.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "services/ads/ads_bridge.h"

namespace bawl {
namespace {

constexpr float kPollInterval = 0.1f;

}  // namespace

void BuyItemPopup::Setup(const PurchaseData& data, std::string adSource) {
  // Must be cleared before AwaitResult is called, or that would return the previous purchase's
  // answer at once.
  concluded = false;
  if (data.itemIconSprite) itemIcon->SetSprite(data.itemIconSprite);
  itemFrame->SetSprite(data.type == PurchaseType::Clothes ? clothesFrameSprite : foodFrameSprite);
  coinCost = data.coinCost;
  for (const Ref<Label>& price : {itemFrameCoinCostText, buyButtonCoinCostText})
    price->SetText(std::to_string(coinCost));
  this->adSource = std::move(adSource);
  const bool offersAd = AdsBridge::CanOfferRewardedAd();
  for (const Ref<Node>& offer : {adButton, adPrompt}) {
    // The ad nodes may be left unset in a layout.
    if (offer) offer->SetActive(offersAd);
  }
  if (noAdPrompt) noAdPrompt->SetActive(!offersAd);
  node().SetActive(true);
}

Task<BuyItemPopup::InteractionType> BuyItemPopup::AwaitResult() const {
  while (!concluded) co_await RealSeconds(kPollInterval);
  co_return conclusionType;
}

void BuyItemPopup::OnBuyButtonClicked() {
  if (!TakesTaps()) return;
  PlayerManager::instance->AddMoney(-coinCost);
  // The payment is saved before the awaiting panel learns of it.
  PlayerManager::Save();
  Close(InteractionType::BuyWithCoins);
}

void BuyItemPopup::OnAdButtonClicked() {
  // Asked again on the tap, since an ad that was on offer at Setup may be gone by now.
  if (TakesTaps() && AdsBridge::CanOfferRewardedAd()) StartTask(WatchAd());
}

void BuyItemPopup::OnCloseButtonClicked() {
  if (TakesTaps()) Close(InteractionType::ClosePopup);
}

Task<> BuyItemPopup::WatchAd() {
  // Makes TakesTaps refuse every button until the ad returns, so that coins cannot be spent as
  // well.
  awaitingAd = true;
  const bool watched = co_await AdsBridge::ShowRewardedAd(adSource, "");
  awaitingAd = false;
  Close(watched ? InteractionType::WatchAd : InteractionType::ClosePopup);
}

void BuyItemPopup::Close(InteractionType conclusion) {
  conclusionType = conclusion;
  concluded = true;
  node().SetActive(false);
}

}  // namespace bawl
