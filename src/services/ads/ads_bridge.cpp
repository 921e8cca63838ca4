/*
 * Passes the game's wishes for ads to AdsController, and sees to pacing, reporting and sound.
 * Interstitials come in as events and may be dropped; rewarded ads are served by a task that
 * answers through a promise. Both kinds set lastTime, so a rewarded ad also puts off the next
 * interstitial. The controller's events mute the sound; it is restored here after a rewarded ad,
 * and by the controller after an interstitial.
 */
#include "services/ads/ads_bridge.h"

#include "app/common/panel_show_toast.h"
#include "app/shell/game_manager.h"
#include "app/shell/menu_director.h"
#include "app/sound/sound_manager.h"
#include "core/events/events_manager.h"
#include "core/time/time_scale_manager.h"
#include "engine/engine.h"
#include "engine/text/localization.h"
#include "platform/log.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/analytics_manager.h"
#include "services/config/qv_remote_config_manager.h"

namespace bawl {
namespace {

constexpr float kPausedTimeScale = 0.000001f;

// True once Initialize has run, even without consent, so it does not promise that an ad can be
// shown.
bool AdsAreInitialized() { return AdsController::instance && AdsController::instance->isInitialized; }

void NotePlacement(const std::string& id) { PersistentDataObject::instance->SetString(STRING_PARAMS::ad_name, id); }

// AdRequest takes no arguments: the type and the placement are stored before it is called.
void ReportRequest(const std::string& type) {
  PersistentDataObject::instance->SetString(STRING_PARAMS::ad_type, type);
  AnalyticsManager::instance->AdRequest();
}

}  // namespace

void AdsBridge::WhenWoken() {
  if (!instance) instance = *this;
}

void AdsBridge::WhenActivated() {
  ListenWhileActive(EventsManager::OnWatchInterstitialAd, &AdsBridge::ShowInterstitialAd);
  ListenWhileActive(AdsController::OnShowInterstitial, &AdsBridge::MuteSound);
  ListenWhileActive(AdsController::OnShowRewarded, &AdsBridge::MuteSound);
}

void AdsBridge::ShowInterstitialAd(std::string id, std::string videoID) {
  if (!AdsAreInitialized()) {
    if (MenuDirector::instance) {
      MenuDirector::instance->panelShowToast->ShowToast(engine().localization().Translate("ErrorNoInternet"), 0);
    }
    return;
  }
  NotePlacement(id);
  const double interval = QVRemoteConfigManager::Instance().GetDouble(QVRemoteConfigManager::kMinTimeBetweenAds);
  const auto now = static_cast<float>(time().Now());
  // With an interval of 60 and the last ad at 100, a request at 160 is refused and one at 161 goes
  // through. Starting at -1000 lets the first one pass for intervals under 1000.
  if (now - lastTime <= interval) return;

  ReportRequest("INTERSTITIAL");
  AdsController::instance->LoadInterstitial(true, id, videoID);
  lastTime = now;
}

bool AdsBridge::CanOfferRewardedAd() {
  return instance && AdsController::instance && AdsController::instance->CanShowRewarded();
}

Task<bool> AdsBridge::ShowRewardedAd(std::string id, std::string videoID) {
  if (!instance) co_return false;
  const Promised<bool> answer;
  instance->StartTask(instance->ServeRewardedAd(std::move(id), std::move(videoID), answer));
  co_return co_await answer.Get();
}

// The caller waits on the answer, so it is delivered as false too when ads are not initialized or
// loading throws a standard exception.
Task<> AdsBridge::ServeRewardedAd(std::string id, std::string videoID, Promised<bool> answer) {
  bool earned = false;
  if (AdsAreInitialized()) {
    // The hold ends with this block, so game time runs again before the caller gets its answer.
    const TimeScaleManager::Hold pause(kPausedTimeScale, TimeScaleManager::TimeScaleLayer::Pause);
    NotePlacement(id);
    ReportRequest("REWARDED");
    try {
      earned = co_await AdsController::instance->LoadRewarded(true, id, videoID);
    } catch (const std::exception& failure) {
      log::Error("The rewarded ad failed: {}", failure.what());
    }
    // Taken after the ad, so the interval counts from its end. For an interstitial it counts from
    // the request.
    lastTime = static_cast<float>(time().Now());
  }
  UnmuteSound();
  answer.Deliver(earned);
}

void AdsBridge::MuteSound() {
  SoundManager::instance->SetMusicVolumeAll(0);
  SoundManager::instance->SetVolumeAll(0);
}

void AdsBridge::UnmuteSound() { GameManager::instance->ChangeSound(); }

}  // namespace bawl
