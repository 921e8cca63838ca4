/*
 * Gets consent, starts the network, and loads and shows ads. An ad that is ready is shown at once;
 * otherwise an overlay covers the wait, which has a limit. Showing pauses game time, raises the
 * event that mutes the sound, and presents the ad; closing undoes the pause. Callbacks given to
 * the network and the consent form hold a Ref and test it, since the controller may be gone when
 * they are called.
 */
#include "services/ads/ads_controller.h"

#include "app/shell/menu_director.h"
#include "core/enum_names.h"
#include "engine/time.h"
#include "platform/log.h"
#include "services/ads/ads_bridge.h"
#include "services/ads/more_apps_button.h"
#include "services/analytics/analytics_events.h"

namespace bawl {
namespace {

using platform::AdEvent;
using platform::AdFormat;

constexpr float kAdTimeScale = 0.00001f;
constexpr float kLoadingBudget = 5;
constexpr float kLoadingStep = 0.1f;

bool CanShow(const std::shared_ptr<platform::Ad>& ad) { return ad && ad->CanShow(); }

void OpenOverlay() {
  if (MenuDirector::instance) MenuDirector::instance->OpenAdLoadingPanel();
}

void CloseOverlay() {
  if (MenuDirector::instance) MenuDirector::instance->CloseAdLoadingPanel();
}

// Shows the ad, and calls `ended` once it is gone, with whether its reward was earned.
void Present(std::shared_ptr<platform::Ad> ad, std::function<void(bool)> ended) {
  // The events come in separate calls, so the reward is remembered in shared state until the end.
  // RewardEarned then Closed gives ended(true); Closed alone gives ended(false).
  const auto listener = [ended, earned = std::make_shared<bool>()](AdEvent event, const std::string& detail) {
    log::Write(event == AdEvent::FailedToOpen ? log::Level::Error : log::Level::Info,
               fmt::format("Ad: {} {}", ToString(event), detail));
    if (event == AdEvent::RewardEarned) *earned = true;
    if (event == AdEvent::Closed || event == AdEvent::FailedToOpen) ended(*earned);
  };
  try {
    ad->Show(listener);
  } catch (const std::exception& failure) {
    // A throw is turned into an ordinary failure, so `ended` is still called and the pause is
    // lifted.
    listener(AdEvent::FailedToOpen, failure.what());
  }
}

}  // namespace

void AdsController::WhenStarted() {
  if (!instance) instance = *this;
  Listen(moreApps->onClosed, &AdsController::OnBannerClosed);
}

// Errors set cmpCompleted as well as answers do, so the end of this wait does not mean that
// consent was given.
Routine AdsController::CheckAndShowCMP(bool) {
  consent->Update([self = Ref(*this)](const std::string& error) {
    if (!self) return;
    if (error.empty()) return self->ShowConsentForm();
    log::Error("Consent could not be updated: {}", error);
    self->cmpCompleted = true;
  });
  co_await Until([this] { return cmpCompleted; });
}

void AdsController::ShowConsentForm() {
  consent->ShowFormIfRequired([self = Ref(*this)](const std::string& error) {
    if (!self) return;
    if (!error.empty()) log::Error("The consent form failed: {}", error);
    log::Info("Ads may be requested: {}", self->consent->CanRequestAds());
    self->cmpCompleted = true;
  });
}

void AdsController::Initialize() {
  if (consent->CanRequestAds()) {
    network->Initialize([self = Ref(*this)] {
      if (self) self->RequestInterstitialAd();
    });
  } else {
    log::Info("The ad network is not started, for lack of consent");
  }
  // Set without consent too, because LoadInterstitial does nothing before it, and the
  // cross-promotion banner can be shown without the network.
  isInitialized = true;
}

// A ready banner counts, so there is no wait for the network when it can stand in.
bool AdsController::isInterstitialLoaded() const {
  return CanShow(interstitialAd) || moreApps->IsCrossPromotionReady();
}

bool AdsController::isRewardedLoaded() const { return CanShow(rewardedAd); }

void AdsController::LoadAds() {
  if (!CanShow(interstitialAd)) RequestInterstitialAd();
  if (!CanShow(rewardedAd)) RequestRewardedAd();
}

void AdsController::RequestInterstitialAd() {
  RequestAd(AdFormat::Interstitial, AD_UNIT_INTERSTITIAL_ID, &AdsController::interstitialAd);
}

void AdsController::RequestRewardedAd() {
  RequestAd(AdFormat::Rewarded, AD_UNIT_REWARDED_ID, &AdsController::rewardedAd);
}

// The slot is emptied first, so an old ad is not offered while the new one loads, and it stays
// empty on failure. A pointer to member lets one function fill either slot, and is used only after
// the Ref has been tested.
void AdsController::RequestAd(AdFormat format, const char* unitId, AdPtr AdsController::* slot) {
  (this->*slot).reset();
  network->Load(format, unitId, [self = Ref(*this), unitId, slot](AdPtr ad, const std::string& error) {
    if (!ad || !error.empty()) return log::Info("No ad for {}: {}", unitId, error);
    if (self) (*self).*slot = std::move(ad);
  });
}

void AdsController::LoadInterstitial(bool show, const std::string& id, const std::string& videoID) {
  if (!isInitialized) return;
  showOnLoadInterstitial = show;
  if (isInterstitialLoaded()) return ShowInterstitial(id, videoID);
  StartRoutine(WaitForLoadingInterstitial(id, videoID));
}

// The strings are taken by value because the routine goes on after its caller has returned.
Routine AdsController::WaitForLoadingInterstitial(std::string id, std::string videoID) {
  OpenOverlay();
  LoadAds();
  for (float budget = kLoadingBudget; !isInterstitialLoaded() && budget > 0;) {
    co_await NextFrame();
    // Not game time: the overlay stops touches, so a popup that had paused the game could never be closed.
    budget -= time().RealDelta();
  }
  CloseOverlay();
  // Tested again, since the loop also ends when the budget runs out. The flag is the one set by
  // the latest call.
  if (showOnLoadInterstitial && isInterstitialLoaded()) ShowInterstitial(id, videoID);
}

void AdsController::ShowInterstitial(const std::string& id, const std::string& videoID) {
  ShowInterstitialAttemptEvent(id, videoID).Log();
  if (!isInterstitialLoaded()) return;
  // The pause and the event must come before Present. If Show throws, Present calls its ending at
  // once, and a pause or a mute made after that would never be undone.
  PauseForAd();
  OnShowInterstitial.Raise();
  if (CanShow(interstitialAd)) {
    Present(interstitialAd, [self = Ref(*this)](bool) {
      if (self) self->EndInterstitial();
    });
    ShowInterstitialSuccessEvent(id, videoID).Log();
  } else {
    ShowCrossPromotion();
    ShowInterstitialCrossPromotionEvent(id).Log();
  }
}

void AdsController::ShowCrossPromotion() {
  // Set before the banner opens, so that its closing is known to end an interstitial.
  bannerStandsIn = true;
  moreApps->ShowBanner();
}

// The banner may also be closed when it was not standing in for an ad; then there is nothing to
// end. The exchange clears the flag, so one interstitial ends once.
void AdsController::OnBannerClosed() {
  if (std::exchange(bannerStandsIn, false)) EndInterstitial();
}

void AdsController::EndInterstitial() {
  EndOfAdCleanup();
  AdsBridge::instance->UnmuteSound();
}

Task<bool> AdsController::LoadRewarded(bool, std::string id, std::string videoID) {
  if (!isInitialized) co_return false;
  if (!isRewardedLoaded()) co_await WaitForLoadingRewarded();
  co_return co_await ShowRewarded(id, videoID);
}

Task<> AdsController::WaitForLoadingRewarded() {
  LoadAds();
  OpenOverlay();
  // Waits in real time, at most about fifty steps of a tenth of a second. LoadRewarded goes on to
  // ShowRewarded either way, which answers false if no ad came.
  for (float budget = kLoadingBudget; !isRewardedLoaded() && budget > 0; budget -= kLoadingStep) {
    co_await RealSeconds(kLoadingStep);
  }
  CloseOverlay();
}

Task<bool> AdsController::ShowRewarded(std::string id, std::string) {
  ShowRewardedAttemptEvent(id).Log();
  bool earned = false;
  if (isRewardedLoaded()) {
    PauseForAd();
    OnShowRewarded.Raise();
    // The listener and this coroutine share the promise: the coroutine sleeps here until the ad
    // closes or fails to open.
    const Promised<bool> outcome;
    Present(rewardedAd, [outcome](bool rewarded) { outcome.Deliver(rewarded); });
    earned = co_await outcome.Get();
  }
  if (earned) ShowRewardedSuccessEvent(id).Log();
  EndOfAdCleanup();
  co_return earned;
}

// Emplacing drops an earlier hold before making the new one, so the controller never has two.
void AdsController::PauseForAd() { currentTimePause.emplace(kAdTimeScale, TimeScaleManager::TimeScaleLayer::Ad); }

void AdsController::EndOfAdCleanup() {
  CloseOverlay();
  currentTimePause.reset();
}

}  // namespace bawl
