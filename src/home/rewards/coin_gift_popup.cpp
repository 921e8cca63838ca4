/*
 * Offer makes the popup, sets it up and waits for coinGiftChosen. Every way out leads through the
 * node's destruction, where the pause ends and the amount is raised, so the waiting caller gets
 * its answer whether the child took the coins, watched an ad or left the scene.
 */
#include "home/rewards/coin_gift_popup.h"

#include "core/events/async_utilities.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "services/ads/ads_bridge.h"

namespace bawl {
namespace {

constexpr float kPausedTimeScale = 0.000001f;

}  // namespace

Task<int> CoinGiftPopup::Offer(Ref<Node> parent, int baseAmount, PopupType type, int bonusAmount,
                               std::string analyticsSource) {
  auto& popup = parent->engine().scenes().Instantiate(kTemplate, *parent).Require<CoinGiftPopup>();
  popup.Setup(baseAmount, type, bonusAmount, std::move(analyticsSource));
  co_return co_await Quillon::AsyncUtilities::AwaitEvent(popup.coinGiftChosen);
}

void CoinGiftPopup::Setup(int baseAmount, PopupType type, int bonusAmount, std::string analyticsSource) {
  // An ad that cannot be shown is not offered: the coins are simply taken.
  const bool offersAd = type == PopupType::BonusForAd && AdsBridge::CanOfferRewardedAd();
  watchAdButton->node().SetActive(offersAd);
  acceptButton->node().SetActive(!offersAd);
  watchAdPrompt->node().SetActive(offersAd);
  // The base amount is the answer from the start, so leaving early still yields it.
  currentAmount = baseAmount;
  baseAmountText->SetText(std::to_string(baseAmount));
  this->bonusAmount = bonusAmount;
  bonusAmountText->SetText(std::to_string(bonusAmount));
  SetInteractable(true);
  this->analyticsSource = std::move(analyticsSource);
  pauseEffect.emplace(kPausedTimeScale, TimeScaleManager::TimeScaleLayer::Pause);
}

void CoinGiftPopup::OnWatchButtonClicked() {
  // The buttons are locked before the ad is asked for, so that a second tap cannot start another
  // or close the popup under it.
  SetInteractable(false);
  StartTask(WatchAd());
}

Task<> CoinGiftPopup::WatchAd() {
  // With 50 coins and a bonus of 100, a rewarded ad answers 150 and an unrewarded one 50. The
  // popup closes either way.
  if (co_await AdsBridge::ShowRewardedAd(analyticsSource, "")) currentAmount += bonusAmount;
  Close();
}

void CoinGiftPopup::SetInteractable(bool interactable) {
  // acceptButton is left out, as it is hidden whenever an ad is on offer.
  watchAdButton->interactable = closeButton->interactable = interactable;
}

void CoinGiftPopup::Close() { node().Destroy(); }

void CoinGiftPopup::WhenDestroyed() {
  // Time is released before the event, so whoever is waiting no longer runs under this popup's
  // pause.
  pauseEffect.reset();
  coinGiftChosen.Raise(currentAmount);
}

}  // namespace bawl
