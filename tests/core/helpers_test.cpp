/*
 * Pins down the edge cases of the shared helpers: dates, language codes, versions, stored
 * switches, the connection check, the random bag, the pool, singletons and awaited events. The
 * parsing tests run tables of text against expected values. The pool, singleton and event tests
 * depend on the order of their steps, since each step relies on the state the previous one left.
 */
#include "core/events/async_utilities.h"
#include "core/pool/pool.h"
#include "core/singleton/singleton.h"
#include "core/util/player_prefs_x.h"
#include "core/util/random_bag.h"
#include "core/util/tolvane_utils.h"
#include "core/util/version_utility.h"
#include "tests/support/engine_test.h"

namespace bawl {
namespace {

using HelpersTest = EngineTest;

TEST_F(HelpersTest, OnlyTheExactDateFormIsRead) {
  for (const char* text : {"2026-12-20 06:05:09", "2024-02-29 23:59:59", "0001-01-01 00:00:00"}) {
    // Formatting the parsed date must give back the same text, so no field can be lost or shifted.
    EXPECT_EQ(TolvaneUtils::TextDate(TolvaneUtils::ParseDate(text)), text);
  }
  // Wrong separators, days that do not exist, hour 24, a leading space and stray signs or letters
  // all give the zero date instead of an exception.
  for (const char* text : {"", "2026-12-20T06:05:09", "2026-02-30 06:05:09", "2026-12-20 24:00:00",
                           " 2026-12-20 06:05:09", "-026-12-20 06:05:09", "2026-1x-20 06:05:09"}) {
    EXPECT_EQ(TolvaneUtils::ParseDate(text), kZeroDate) << text;
  }
}

TEST_F(HelpersTest, TheLastMatchingWordNamesTheLanguage) {
  const std::pair<const char*, const char*> cases[] = {{"Portuguese (Brazil)", "pt-BR"},
                                                       {"Spanish (Mexico)", "es-419"},
                                                       {"Serbian (Latin)", "sr"},
                                                       {"Chinese", "en"},
                                                       {"", "en"}};
  for (const auto& [name, code] : cases) EXPECT_EQ(TolvaneUtils::LanguageCodeOf(name), code) << name;
}

TEST_F(HelpersTest, VersionsCompareAsNumbers) {
  // Parts are compared as numbers, so 10 beats 9. When one version runs out of parts it is the
  // lower, as 4.1 is against 4.1.0, but "0-beta" is no number and does not count, leaving
  // 4.1.0-beta equal to 4.1.
  const std::tuple<const char*, const char*, int> cases[] = {{"4.0.9", "4.1.0", -1}, {"4.10.0", "4.9.0", 1},
                                                             {"4.1", "4.1.0", -1},   {"4.1.0-beta", "4.1", 0},
                                                             {"", "1", -1},          {" 4 .+1", "4.1", 0}};
  for (const auto& [a, b, order] : cases) EXPECT_EQ(VersionUtility::CompareVersions(a, b), order) << a << " and " << b;
}

TEST_F(HelpersTest, SwitchesAreStoredAsFloats) {
  EXPECT_TRUE(PlayerPrefsX::GetBool("SWITCH", true));
  PlayerPrefsX::SetBool("SWITCH", true);
  EXPECT_EQ(device.preferences.GetFloat("SWITCH"), 1);
  // A stored half reads as off, and the default of true does not apply because the key exists.
  device.preferences.SetFloat("SWITCH", 0.5f);
  EXPECT_FALSE(PlayerPrefsX::GetBool("SWITCH", true));
}

TEST_F(HelpersTest, TheInternetIsThereWhenThePageCarriesItsMarker) {
  EXPECT_TRUE(TolvaneUtils::CheckInternet());
  // The page still loads but lacks the marker, as when a network answers with its own login page.
  device.settings.Set("reachabilityMarker", "Log in to the hotel's network");
  EXPECT_FALSE(TolvaneUtils::CheckInternet());
  EXPECT_EQ(TolvaneUtils::GetHtmlFromUri("bundle:no/such/page"), "");
}

TEST_F(HelpersTest, ABagHandsOutEverythingOncePerRound) {
  // The repeated 1 is two separate entries, so a round is four draws and contains it twice.
  RandomBag<int> bag({1, 1, 2, 3}, engine().random());
  for (int round = 0; round < 3; ++round) {
    const std::vector drawn{bag.NextElement(), bag.NextElement(), bag.NextElement(), bag.NextElement()};
    EXPECT_THAT(drawn, testing::UnorderedElementsAre(1, 1, 2, 3));
  }
}

TEST_F(HelpersTest, APoolReusesInReleaseOrderAndNeverDestroysWhatIsInUse) {
  struct Drop : TolvanePool::PooledComponent<Drop> {};
  Drop& model = stage->Assemble("Drop", [](Node& node) { node.Add<Drop>(); }).Require<Drop>();
  TolvanePool::Pool<Drop> pool(model);
  pool.SetSize(2);
  const Ref<Drop> a = pool.Take(false), b = pool.Take(false);
  EXPECT_EQ(pool.Take(false), nullptr);
  // Both objects are taken, so this call has to grow the pool beyond its size of 2.
  const Ref<Drop> c = pool.Take(true);
  EXPECT_FALSE(c->IsActive());
  // Shrinking cannot touch the three objects in use, so the count stays above the size.
  pool.SetSize(1);
  EXPECT_EQ(pool.UsedObjects(), 3);

  // The order of release, b, a, c, decides what follows: trimming to two destroys b, and a is
  // handed out next.
  EXPECT_TRUE(pool.Release(*b) && pool.Release(*a) && pool.Release(*c));
  EXPECT_FALSE(pool.Release(*a) || pool.Release(model));
  pool.SetSize(2);
  EXPECT_FALSE(b);
  EXPECT_EQ(a, pool.Take(false));
}

TEST_F(HelpersTest, OfSeveralSingletonsTheFirstWins) {
  struct Sun : Singleton<Sun> {};
  EXPECT_EQ(Sun::Instance(), nullptr);
  const Ref<Sun> first = Place<Sun>(), second = Place<Sun>("Second");
  EXPECT_EQ(first, Sun::Instance());
  // The surplus component is removed, but its node stays in the scene.
  EXPECT_TRUE(!second && stage->Find("Second"));
  engine().Quit();
  EXPECT_EQ(Sun::Instance(), nullptr);
}

// Both parameters are references held across the wait, so coins must outlive the task.
Routine AwaitChoice(int& coins, Event<int>& chosen) { coins = co_await Quillon::AsyncUtilities::AwaitEvent(chosen); }

TEST_F(HelpersTest, AWaitGetsTheLastValueOfAnEventThatIsDestroyedAsItFires) {
  auto chosen = std::make_unique<Event<int>>();
  int coins = 0;
  Place().StartTask(AwaitChoice(coins, *chosen));
  RunFrames(3);
  chosen->Raise(10);
  chosen->Raise(20);
  // The task has not resumed yet when the event is destroyed. It must therefore receive 20 from
  // what the wait stored, without going back to the event.
  chosen.reset();
  RunFrames();
  EXPECT_EQ(coins, 20);
}

}  // namespace
}  // namespace bawl
