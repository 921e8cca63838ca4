/*
 * Plays scripts of waits, taps and expectations on the island scene to check how ads pause the
 * game, silence the music and answer whoever asked for them. Interstitials are asked for by an
 * event; rewarded ads are awaited in a task on a node of their own, and its answer lands in
 * `earned`. The tests reach the shared controller directly to give consent, exchange the ad
 * network or fill the banner list.
 */
#include "app/sound/sound_manager.h"
#include "core/events/events_manager.h"
#include "engine/engine.h"
#include "engine/render/image.h"
#include "engine/scene/scenes.h"
#include "services/ads/ads_bridge.h"
#include "services/ads/ads_controller.h"
#include "services/ads/house/house_consent.h"
#include "services/ads/more_apps_button.h"
#include "services/config/qv_remote_config_manager.h"
#include "tests/app/menu/island_test.h"
#include "tests/support/loopback_server.h"

namespace bawl {
namespace {

// It begins with ads refused, and 30 s between interstitials.
class AdsTest : public IslandTest {
 protected:
  AdsTest() {
    engine().scenes().Host().StartTask(QVRemoteConfigManager::Instance().InitializeRemoteConfig("", "", ""));
  }

  // The cast to a reference throws if some other kind of consent is installed.
  static void Allow() { dynamic_cast<HouseConsent&>(*AdsController::instance->consent).Answer(true); }
  static void AskForInterstitial() { EventsManager::CastOnWatchInterstitialAd("exit_minigame", ""); }
  static float MusicVolume() { return SoundManager::instance->musicChannels().front().volume(); }

  // Answers the asker.
  Node& AskForRewarded() {
    earned.reset();
    // The task belongs to this node, so that a test can destroy the asker while its ad is still
    // showing.
    Node& asker = engine().scenes().Root().AddChild("Asker");
    asker.Add<Component>().StartTask(AwaitReward());
    return asker;
  }
  Task<> AwaitReward() { earned = co_await AdsBridge::ShowRewardedAd("buy_food", ""); }

  // Empty until the answer comes, then false or true; thus "not answered yet" differs from "not
  // earned".
  std::optional<bool> earned;
};

TEST_F(AdsTest, ARewardIsEarnedOnlyByWatchingAndIsAnsweredOnlyOnClosing) {
  Allow();
  AskForRewarded();
  EXPECT_EQ(MusicVolume(), 0);
  // Closed after 4 s the ad earns nothing. After 6 s below it has been earned, but the answer
  // still waits for the closing.
  Play("wait 4\ntap AdCard/Close\nwait 0.1\nexpect timeScale == 1");
  EXPECT_EQ(earned, false);
  EXPECT_EQ(MusicVolume(), 0.5f);

  AskForRewarded();
  Play("wait 6");
  EXPECT_EQ(earned, std::nullopt);
  Play("tap AdCard/Close\nwait 0.1");
  EXPECT_EQ(earned, true);
}

TEST_F(AdsTest, TheGameResumesWithItsSwitchesRespectedEvenIfTheAskerHasGone) {
  Allow();
  // Switches the music off, so the end of the ad must leave it at 0 and not bring back 0.5, while
  // the effects return to 1.
  GameManager::instance->ToggleMusic();
  AskForRewarded().Destroy();
  Play("wait 1\nexpect timeScale < 0.001\ntap AdCard/Continue\nwait 0.1\nexpect timeScale == 1");
  EXPECT_EQ(MusicVolume(), 0);
  EXPECT_EQ(SoundManager::instance->effectChannels().back().volume(), 1);
}

TEST_F(AdsTest, WithoutConsentBothKindsGiveUpAfterFiveSecondsEvenInAPause) {
  {
    // Slows game time to a millionth, so a limit counted in game time would not run out here. The
    // hold ends with this block, before the rewarded ad is asked for.
    const TimeScaleManager::Hold popup(1e-6f, TimeScaleManager::TimeScaleLayer::Pause);
    AskForInterstitial();
    Play("wait 4.9\nexpect visible AdLoading\nwait 0.3\nexpect gone AdLoading\nexpect gone AdCard");
  }
  AskForRewarded();
  Play("wait 4.9\nexpect visible AdLoading\nwait 1.2\nexpect gone AdLoading\nexpect timeScale == 1");
  EXPECT_EQ(earned, false);
}

TEST_F(AdsTest, InterstitialsKeepTheirDistanceFromEveryAd) {
  Allow();
  AskForInterstitial();
  // The 40 s with the ad open do not count towards the 30 s between interstitials: 29 s after
  // closing it is still too early.
  Play("expect timeScale < 0.001\nwait 40\ntap 50%,50%\nexpect gone AdCard\nexpect timeScale == 1\nwait 29");
  AskForInterstitial();
  Play("expect gone AdCard\nwait 2");

  // A rewarded ad may come at any time, but closing it starts the 30 s anew: refused after 29 s,
  // shown after 31 s.
  AskForRewarded();
  Play("tap AdCard/Close\nwait 29");
  AskForInterstitial();
  Play("expect gone AdCard\nwait 2");
  AskForInterstitial();
  Play("expect visible AdCard");
}

TEST_F(AdsTest, AnAdThatFailsToOpenEndsThePause) {
  // Network and ad in one: loading succeeds at once, and showing reports the failure before Show()
  // has even returned.
  struct Broken : platform::Ad, platform::AdNetwork {
    bool CanShow() const override { return true; }
    void Show(Listener listener) override { listener(platform::AdEvent::FailedToOpen, "broken"); }
    void Initialize(std::function<void()>) override {}
    void Load(platform::AdFormat, const std::string&, Loaded loaded) override {
      loaded(std::make_shared<Broken>(), "");
    }
  };
  AdsController::instance->network = std::make_unique<Broken>();
  AskForInterstitial();
  // No wait comes first, so the pause has to be over as soon as the failure is reported.
  Play("expect timeScale == 1");
  AskForRewarded();
  Play("wait 0.1\nexpect timeScale == 1");
  EXPECT_EQ(earned, false);
  EXPECT_EQ(MusicVolume(), 0.5f);
}

TEST_F(AdsTest, TheBannerStandsInForAnInterstitialButNotForTheLetterP) {
  LoopbackServer server;
  server.Get("/list", [](const auto&, auto& out) {
    out.set_content("<moreapps><app id='a'><link>https://a.example</link><banner active='1'/></app></moreapps>", "x/y");
  });
  MoreAppsButton& moreApps = *AdsController::instance->moreApps;
  // Put into the cache under the app's id plus "_banner", the picture needs no download, and the
  // list can leave its address out.
  moreApps.SaveImage("a_banner", Image(4, 4).EncodePng());
  moreApps._uriPopup = server.Address("/list");
  for (const Ref<Job> job = moreApps.StartRoutine(moreApps.LoadAppsPanel()); job;) Play("wait 0.02");

  Play("tap PanelMain/Parents\ntap Entrance/Enter\nkey p\nwait 0.1\nexpect gone Banner/Link");
  // Consent was not given in this test, so the banner takes the place of the interstitial, with
  // the same pause and silence.
  AskForInterstitial();
  EXPECT_EQ(MusicVolume(), 0);
  Play("expect timeScale < 0.001\ntap Banner/Close\nexpect timeScale == 1");
  EXPECT_EQ(MusicVolume(), 0.5f);
  // Closing used up the only banner in the list.
  EXPECT_FALSE(moreApps.IsCrossPromotionReady());
}

}  // namespace
}  // namespace bawl
