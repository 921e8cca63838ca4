/*
 * Checks that analytics events come out as the right text in the right order. The current layer
 * writes JSON lines to a file, and TakeAnalytics reads and deletes that file, so a second call
 * sees only newer events. The older layer is tested through a subclass of its manager that keeps
 * the events in memory.
 */
#include "app/shell/game_manager.h"
#include "home/needs/baby_stats_controller.h"
#include "services/analytics/analytics_events.h"
#include "services/analytics/analytics_manager.h"
#include "tests/support/player_test.h"

namespace bawl {
namespace {

using namespace Structs;
using testing::ElementsAre;
using testing::IsEmpty;
using AnalyticsTest = PlayerTest;

TEST_F(AnalyticsTest, EventsLandInTheProfileWithTheirNamesKindsAndOrder) {
  TutorialEndReachedEvent(-5, true).Log();
  IslandLeftEvent(Worlds::OrbelWorld, 2.5, false).Log();
  MinigameCompletedEvent(MiniGames::Party, Babies::Selkwyn, 3.5).Log();
  DresserClothesSelectedEvent(Babies::Pimbra, CategoryTypes::Top, 4).Log();
  PhotoboothClosed().Log();
  EXPECT_THAT(
      TakeAnalytics(),
      ElementsAre(
          R"({"name":"tutorial_end_reached","params":{"tutorial_step":"-5","skipped":"True"}})",
          R"({"name":"island_left","params":{"island_id":"OrbelWorld","elapsed_time":2,"has_interacted":"False"}})",
          R"({"name":"minigame_completed","params":{"game_id":"Party","house_id":"Selkwyn","elapsed_time":4}})",
          R"({"name":"dresser_clothes_changed","params":{"house_id":"Pimbra","item_category":"Top","item_id":"4"}})",
          R"({"name":"photobooth_closed","params":{}})"));

  // The fixture attached the manager with false. Attaching it again with true must silence it, so
  // the same event now leaves no line.
  QVAnalyticsManager::Attach(device.paths.data, true);
  PhotoboothClosed().Log();
  EXPECT_THAT(TakeAnalytics(), IsEmpty());
}

TEST_F(AnalyticsTest, TheFileIsBounded) {
  constexpr std::uintmax_t kLimit = 200;
  const auto file = device.paths.data / "small.jsonl";
  AnalyticsClient client(file, kLimit);
  client.SetCollectionEnabled(true);
  // In the form seen above, one such line takes 28 characters and a line break, so 50 need about
  // 1450 bytes, more than both files may hold together. Old lines must therefore be dropped.
  for (int i = 0; i < 50; ++i) client.LogEvent("event");
  EXPECT_LE(std::filesystem::file_size(file), kLimit);
  // file_size throws for a file that does not exist, so this also proves that the log was rolled
  // over.
  EXPECT_LE(std::filesystem::file_size(file.string() + ".1"), kLimit);
}

TEST_F(AnalyticsTest, ANeedIsReportedAsItBecomesFull) {
  doll().hungryLevel = 0.99f;
  doll().sleepLevel = doll().dirtyLevel = 1;
  doll().boringLevel = 0.5f;
  BabyStatsController::AddStat(Babies::Pimbra, Stats::HungryLevel, 0.5f);
  // Boredom goes from 0.5 to 0.98, just short of full, so no event is due yet.
  BabyStatsController::AddStat(Babies::Pimbra, Stats::BoringLevel, 0.48f);
  EXPECT_THAT(TakeAnalytics(), IsEmpty());
  // The other three levels already stand at 0.99 or more, so filling this one reports the single
  // bar first and then the full set.
  BabyStatsController::GainBoringStat(Babies::Pimbra);
  EXPECT_THAT(TakeAnalytics(),
              ElementsAre(R"({"name":"fill_single_stat_bar","params":{"house_id":"Pimbra","source":"BoringLevel"}})",
                          R"({"name":"fill_all_stat_bars","params":{"house_id":"Pimbra"}})"));
}

// The older layer, with a sink that keeps "name key=value ...".
class LegacyAnalyticsTest : public EngineTest {
 protected:
  struct Recorder : AnalyticsManager {
    void RecordEvent(std::string_view name, const Parameters& parameters) override {
      std::string& line = lines.emplace_back(name);
      for (const auto& parameter : parameters) {
        // The value is a variant, and the generic lambda lets fmt print whichever type it holds.
        std::visit([&](const auto& value) { line += fmt::format(" {}={}", parameter.name, value); }, parameter.value);
      }
    }
    std::vector<std::string> lines;
  };

  // Members are built in this order, so the data object is in the scene before the recorder.
  PersistentDataObject& store = Place<PersistentDataObject>();
  Recorder& recorder = Place<Recorder>();
};

TEST_F(LegacyAnalyticsTest, FirstTimeStepsAreNeverSkippedOrRepeated) {
  using testing::EndsWith;
  // With step 2 already behind, the two reports together may add only 3 and 4, once each and in
  // rising order.
  Place<GameManager>().ftueStep = 2;
  AnalyticsManager::ReportFtueStep(FTUE_STEP_NAME::AcceptUserTerms);
  AnalyticsManager::ReportFtueStep(FTUE_STEP_NAME::UserTerms);
  EXPECT_THAT(recorder.lines, ElementsAre(EndsWith("step_number=3"), EndsWith("step_number=4")));
  EXPECT_EQ(device.preferences.GetInt("FTUE_STEP"), 4);
}

// Four reports are made but only two lines come out: the first UIInteract and HappinessGain leave
// none. The element named by ReportInteraction is kept, so the last UIInteract repeats feed_baby,
// now with the values that the player manager and the world callback supply.
TEST_F(LegacyAnalyticsTest, AnEventHasWhatIsKnownSoFarAndNeverFailsItsCaller) {
  recorder.UIInteract();
  store.InitParameters();
  recorder.HappinessGain("House");
  AnalyticsManager::ReportInteraction("feed_baby");
  Place<PlayerManager>();
  recorder.currentWorld = [] { return Worlds::WenlooWorld; };
  recorder.UIInteract();
  EXPECT_THAT(recorder.lines, ElementsAre("UI_interact first_open_date= days_since_install=0 UI_element=feed_baby",
                                          "UI_interact first_open_date= days_since_install=0 qr_scans=0 "
                                          "like_game=NOQUESTION current_world=WenlooWorld UI_element=feed_baby"));
}

}  // namespace
}  // namespace bawl
