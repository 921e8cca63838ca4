// The game's adapter over the ad network and its consent form. It loads ads when they are wanted, waits a few seconds
// for one behind an overlay, and shows it with game time paused. The cross-promotion banner stands in for an
// interstitial that is not ready, but never for a rewarded ad. The network's failures are logged, and go no further.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/time/time_scale_manager.h"
#include "engine/scene/component.h"
#include "platform/outside/ad_network.h"
#include "platform/outside/consent.h"

namespace bawl {

class MoreAppsButton;

class AdsController : public Component {
 public:
  using EventHandler = Event<>;

  static constexpr const char* AD_UNIT_INTERSTITIAL_ID = "bawlkins/interstitial";
  static constexpr const char* AD_UNIT_REWARDED_ID = "bawlkins/rewarded";

  static inline Ref<AdsController> instance;
  // Raised just before something covers the screen.
  static inline EventHandler OnShowInterstitial, OnShowRewarded;
  // Never raised.
  static inline EventHandler OnCloseInterstitialAd, OnCloseRewardedAd;

  std::shared_ptr<platform::Consent> consent;
  std::unique_ptr<platform::AdNetwork> network;
  Ref<MoreAppsButton> moreApps;
  bool isInitialized = false;  // With or without consent.
  bool cmpCompleted = false;

  // Ends when the consent form has been answered, or was not needed. It sets no time limit.
  Routine CheckAndShowCMP(bool isFirstOpen);
  // Starts the network, if there is consent.
  void Initialize();

  void LoadInterstitial(bool show, const std::string& id, const std::string& videoID);
  // True only when an ad was shown and its reward earned; answered once the ad has closed.
  Task<bool> LoadRewarded(bool show, std::string id, std::string videoID);
  // Whether a rewarded ad could ever be shown now: the network has been started with a grown-up's consent.
  bool CanShowRewarded() const { return isInitialized && consent && consent->CanRequestAds(); }

 private:
  using AdPtr = std::shared_ptr<platform::Ad>;

  void WhenStarted() override;
  void ShowConsentForm();

  bool isInterstitialLoaded() const;
  bool isRewardedLoaded() const;
  void LoadAds();
  void RequestInterstitialAd();
  void RequestRewardedAd();
  void RequestAd(platform::AdFormat format, const char* unitId, AdPtr AdsController::* slot);

  Routine WaitForLoadingInterstitial(std::string id, std::string videoID);
  void ShowInterstitial(const std::string& id, const std::string& videoID);
  void ShowCrossPromotion();
  void OnBannerClosed();
  void EndInterstitial();

  Task<> WaitForLoadingRewarded();
  Task<bool> ShowRewarded(std::string id, std::string videoID);

  void PauseForAd();
  void EndOfAdCleanup();

  AdPtr interstitialAd, rewardedAd;
  std::optional<TimeScaleManager::Hold> currentTimePause;
  bool showOnLoadInterstitial = false;
  bool bannerStandsIn = false;
};

}  // namespace bawl
