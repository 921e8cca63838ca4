/*
 * Moves the device's clock and fills stats by hand, then checks how far the dolls' needs fall and
 * when happiness, gifts and letters are granted. The helpers work on shared manager instances, so
 * the order of calls within a test matters. Relaunch stands between a change and its check where
 * the saved state is what counts.
 */
#include "core/events/events_manager.h"
#include "home/needs/baby_stats_controller.h"
#include "home/needs/time_manager.h"
#include "tests/support/player_test.h"

namespace bawl {
namespace {

using namespace std::chrono_literals;
using namespace Structs;

class NeedsTest : public PlayerTest {
 protected:
  static HappinessManager& happiness() { return *player().happinessManager; }

  void ComeBackAfter(std::chrono::seconds time) {
    device.clock.Skip(time);
    TimeManager::instance->CheckTime();
  }

  // As the doll and the HUD do between them.
  static void Fill(Stats stat) {
    BabyStatsController::AddStat(Babies::Pimbra, stat, 1);
    // The doll has to be named as pending before the check, since a full stat adds happiness for
    // no other doll.
    happiness().happinessGainPending = Babies::Pimbra;
    happiness().CheckStatLevels(Babies::Pimbra, 1);
  }
};

TEST_F(NeedsTest, NeedsFallByTheWholeMinutesAway) {
  const float start = info().initStatValue;
  int checks = 0;
  Place().Listen(EventsManager::OnCheckTime, [&] { ++checks; });
  // Going back an hour must not move the moment that time is counted from. The next skip then
  // amounts to 59 seconds, less than a whole minute, and nothing falls.
  ComeBackAfter(-1h);
  ComeBackAfter(1h + 59s);
  EXPECT_EQ(doll().hungryLevel, start);
  ComeBackAfter(30s);
  ComeBackAfter(59s);  // The 29 seconds left over are not carried.
  EXPECT_EQ(checks, 1);

  doll().sleepLevel = 0.01f;
  // With the 59 seconds before it this is still 90 whole minutes, and the one already counted
  // makes 91. Sleep starts too low for that loss and stops at 0.
  ComeBackAfter(90min);
  Relaunch();
  EXPECT_FLOAT_EQ(doll().hungryLevel, start - 91 * info().hungryPercentLostPerMin);
  EXPECT_FLOAT_EQ(doll().dirtyLevel, start - 91 * info().dirtyPercentLostPerMin);
  EXPECT_FLOAT_EQ(doll().boringLevel, start - 91 * info().boringPercentLostPerMin);
  EXPECT_EQ(doll().sleepLevel, 0);
}

TEST_F(NeedsTest, ADollJustMadeHappyIsForgivenItsTimeAway) {
  Fill(Stats::HungryLevel);
  ComeBackAfter(std::chrono::minutes(info().fullStatsBlockTime));
  EXPECT_EQ(doll().hungryLevel, 1);
  EXPECT_LT(doll(Babies::Zibbet).hungryLevel, info().initStatValue);
  ComeBackAfter(1min);
  EXPECT_FLOAT_EQ(doll().hungryLevel, 1 - info().hungryPercentLostPerMin);
}

TEST_F(NeedsTest, AGainIsGrantedOnceAndOnlyToTheDollItIsDueTo) {
  happiness().happinessGainPending = Babies::Pimbra;
  EXPECT_FALSE(happiness().CheckStatLevels(Babies::Pimbra, 0.98f));
  // True means only that the level counts as full; Zibbet is not the pending doll, so the amount
  // stays at 0.
  EXPECT_TRUE(happiness().CheckStatLevels(Babies::Zibbet, 1));
  EXPECT_EQ(happiness().happinessAmount(), 0);
  EXPECT_TRUE(happiness().CheckStatLevels(Babies::Pimbra, 0.995f));
  EXPECT_TRUE(happiness().CheckStatLevels(Babies::Pimbra, 1));
  EXPECT_EQ(happiness().happinessAmount(), happiness().happinessInfo.happinessGain);
  EXPECT_FALSE(doll().hasLetter);
}

TEST_F(NeedsTest, CaringForOneDollWinsTheFirstGiftAndALetterForNextTime) {
  EXPECT_FALSE(happiness().CheckUnlockGift());
  for (const auto& stat : kMembers<Stats>) Fill(stat.value);
  EXPECT_EQ(happiness().CheckUnlockGift(), &happiness().happinessInfo.gifts[0]);
  EXPECT_TRUE(doll().hasLetter && !doll().showLetter);
  happiness().ResetHappinessBar();

  Relaunch();
  EXPECT_EQ(happiness().GetCurrentGift(), &happiness().happinessInfo.gifts[1]);
  EXPECT_EQ(happiness().happinessAmount(), 0);
  EXPECT_TRUE(doll().showLetter);
  happiness().ReadLetter(Babies::Pimbra);

  // The interval must be exceeded: at exactly that many hours a fill brings no letter, one second
  // later it does.
  device.clock.Skip(std::chrono::hours(happiness().happinessInfo.letterHoursInterval));
  Fill(Stats::HungryLevel);
  EXPECT_FALSE(doll().hasLetter);
  device.clock.Skip(1s);
  Fill(Stats::HungryLevel);
  EXPECT_TRUE(doll().hasLetter && !doll().showLetter);
}

}  // namespace
}  // namespace bawl
