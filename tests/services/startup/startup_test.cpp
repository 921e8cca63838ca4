// The services that the splash screen waits for, and the ways in which they can keep it waiting.
#include "app/shell/menu_director.h"
#include "platform/outside/profile_notifier.h"
#include "services/ads/ads_controller.h"
#include "services/ads/house/house_consent.h"
#include "services/notifications/notifications.h"
#include "services/startup/update_checker.h"
#include "tests/support/engine_test.h"

namespace bawl {
namespace {

using namespace std::chrono_literals;
using Store = platform::AppUpdateManager;

// Times are seconds after the request.
struct StoreScript {
  // The defaults describe an update that is offered at once and cancelled at once, so a case names
  // only what differs from that.
  double answersAfter = 0;
  std::optional<Store::UpdateInfo> info = Store::UpdateInfo{.available = true};  // With none, it throws.
  double endsAfter = 0;
  Store::UpdateStatus status = Store::UpdateStatus::Canceled;
};

// Plays the part of the app store from a script. A request only notes the time, and the two
// getters give no value until enough seconds have passed on the game's clock.
class ScriptedStore : public Store {
 public:
  ScriptedStore(const platform::Clock& clock, StoreScript script) : clock(clock), script(std::move(script)) {}

  void RequestUpdateInfo() override { askedAt = clock.Seconds(); }
  // With no info, value() throws before After is called, so the very first poll fails, whatever
  // answersAfter says.
  std::optional<UpdateInfo> Info() override { return After(script.answersAfter, script.info.value()); }
  // Restarts the count, so endsAfter runs from the start of the update and not from the first
  // request.
  void StartImmediateUpdate() override { askedAt = clock.Seconds(); }
  std::optional<UpdateStatus> Status() override { return After(script.endsAfter, script.status); }

 private:
  template <class T>
  std::optional<T> After(double seconds, T result) const {
    return clock.Seconds() - askedAt >= seconds ? std::optional(result) : std::nullopt;
  }

  // Only a reference: the clock belongs to the fixture's device, which outlives the game and its
  // restarts.
  const platform::Clock& clock;
  StoreScript script;
  double askedAt = 0;
};

class StartupTest : public EngineTest {
 protected:
  void Start(double seconds) {
    game->Start();
    RunFor(seconds);
  }
  static bool HasReachedMenu() { return static_cast<bool>(MenuDirector::instance); }
  static platform::ProfileNotifier& notifier() {
    return dynamic_cast<platform::ProfileNotifier&>(*MobileNotificationsManager::instance->notifier);
  }
};

TEST_F(StartupTest, OnlyAnUpdateStopsTheGameAndBackingOutOfItQuits) {
  const struct {
    const char* name;
    StoreScript script;
    bool loads, quits;
  } cases[] = {
      {"no update", {.info = Store::UpdateInfo{}}, true, false},
      {"a store error", {.info = Store::UpdateInfo{true, "ErrorUnknown"}}, true, false},
      {"a store that throws", {.info = std::nullopt}, true, false},
      {"a late answer", {.answersAfter = 12}, true, false},
      {"cancelled", {.answersAfter = 3}, false, true},
      {"cancelled after the polls", {.endsAfter = 15}, false, true},
      {"installed", {.status = Store::UpdateStatus::Installed}, false, false},
  };
  // Without a stored answer the consent form would hold the splash for longer than these 20
  // seconds, as the next test shows, and hide the result.
  device.preferences.SetInt(HouseConsent::kKey, 0);
  for (const auto& [name, script, loads, quits] : cases) {
    Restart();
    // The store is attached to the new engine after Restart and before Start, so that the checker
    // finds it when the game begins.
    UpdateChecker::Attach(engine(), std::make_unique<ScriptedStore>(device.clock, script));
    Start(20);
    EXPECT_EQ(HasReachedMenu(), loads) << name;
    EXPECT_EQ(engine().IsQuitting(), quits) << name;
  }
}

TEST_F(StartupTest, AnUnansweredConsentFormHoldsTheSplashOnlyForAWhile) {
  Start(25);
  EXPECT_FALSE(HasReachedMenu());
  // Brings the total to 40 seconds, by when the wait has been given up. The ads are then
  // initialized but may not be requested.
  RunFor(15);
  EXPECT_TRUE(HasReachedMenu());
  EXPECT_TRUE(AdsController::instance->isInitialized);
  EXPECT_FALSE(AdsController::instance->consent->CanRequestAds());
}

TEST_F(StartupTest, EveryStartPutsTheRemindersOffAndOneThatFallsDueInPlayIsRemoved) {
  device.preferences.SetInt(HouseConsent::kKey, 0);
  Start(4);
  device.clock.Skip(1h);
  Restart();
  Start(4);
  // Two starts still leave two reminders and not four, as the second start replaces those of the
  // first.
  ASSERT_EQ(notifier().schedule().size(), 2);
  const auto& daily = notifier().schedule().at(device.preferences.GetInt("REMINDER_DAY")).notification;
  // The time is set during the start, which ran for 4 seconds, so up to that much of the 24 hours
  // may be gone.
  EXPECT_NEAR((daily.fireTime - device.clock.LocalNow()).count(), 24 * 3600, 4);
  EXPECT_EQ(daily.title, "Hello from the Bawlkins!");
  EXPECT_TRUE(notifier().topics().contains("/topics/test"));

  // Takes the clock past the daily reminder, and the next frame removes it while the other stays.
  device.clock.Skip(24h);
  RunFrames();
  EXPECT_EQ(notifier().schedule().size(), 1);
}

}  // namespace
}  // namespace bawl
