// The one door through which the game asks for ads. Interstitials are asked for on the event bus, with
// EventsManager::CastOnWatchInterstitialAd, and let through only when enough game time has passed since the last ad.
// Rewarded ads are awaited, and never held back. The game is silent while either is on screen.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace bawl {

class AdsBridge : public Component {
 public:
  static inline Ref<AdsBridge> instance;

  float lastTime = -1000;  // In game time.

  // True only when an ad was watched to its reward. Game time is paused from the request to its answer. The request is
  // the bridge's own, so it runs to its end whatever becomes of the caller.
  static Task<bool> ShowRewardedAd(std::string id, std::string videoID);
  // Whether an offer of a rewarded ad can be kept. Where it cannot, as when a grown-up has refused ads, no button
  // offers one: a child would wait for nothing.
  static bool CanOfferRewardedAd();

  void MuteSound();
  // To the levels that the player's two switches ask for.
  void UnmuteSound();

 private:
  void WhenWoken() override;
  void WhenActivated() override;
  void ShowInterstitialAd(std::string id, std::string videoID);
  Task<> ServeRewardedAd(std::string id, std::string videoID, Promised<bool> answer);
};

}  // namespace bawl
