// Whatever has happened to the profile or the clock since it last ran, the game starts and a doll can be fed.
#include <nlohmann/json.hpp>
#include <random>

#include "platform/files.h"
#include "tests/support/play_test.h"

namespace bawl {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr const char* kSaveKey = "PLAYERDATA_JSON";
constexpr const char* kFirstRun = "include first-run.play";
// Passes only if the bottle raised hunger above 0 and left it within its range.
constexpr const char* kFeedADoll = R"(
  include parts/back-to-island.play
  tap Pimbra/Enter
  tap PanelGame/Food
  tap PanelFeed/Bottle
  wait 3.5
  expect hunger > 0
  expect hunger <= 1)";

// Runs the lines in a session of its own, which is closed on return, so the next step can read or
// replace the files in the profile.
void PlayOn(const fs::path& profile, const std::string& lines) {
  play::Session session({.device = {.profile = profile}});
  std::istringstream script(lines);
  std::ostringstream output;
  play::ScriptRunner(session, output).Run(script, fs::path(BAWLKINS_PLAY_SCRIPTS) / "test");
}

TEST(Mishaps, AStoreThatIsCutShortOrScrambled) {
  const platform::TemporaryFolder profile;
  const fs::path store = profile.path() / "prefs.db";
  PlayOn(profile.path(), kFirstRun);
  const std::string whole = *platform::ReadFile(store);
  std::string scrambled = whole;
  // A generator with its default seed gives the same order on each run, so a failure can be
  // repeated.
  std::ranges::shuffle(scrambled, std::mt19937());

  for (const std::string& remains : {whole.substr(0, whole.size() / 2), scrambled}) {
    // Writes the whole store anew, so the second kind of damage does not build on what the first
    // round left.
    ASSERT_TRUE(platform::WriteFile(store, remains));
    PlayOn(profile.path(), kFeedADoll);
  }
}

// No folder can be created under /proc on Linux, so nothing can be saved there.
TEST(Mishaps, AProfileThatCannotBeWritten) { PlayOn("/proc/bawlkins", kFeedADoll); }

class MishapTest : public PlayTest {
 protected:
  MishapTest() { Play(kFirstRun); }
};

TEST_F(MishapTest, AClockThatIsSetYearsBackOrAhead) {
  constexpr int kMinutesInAYear = 365 * 24 * 60;
  // Both rounds share one session, so the jumps add up: 30 years back, then 100 forward, which
  // ends 70 years ahead.
  for (int years : {-30, 100}) Play(fmt::format("skip {}\nrestart\n{}", years * kMinutesInAYear, kFeedADoll));
}

TEST_F(MishapTest, ASaveWithEachFieldDamagedInTurn) {
  platform::Preferences& preferences = session.device.preferences;
  const Json save = Json::parse(preferences.GetString(kSaveKey));
  // The empty pointer stands for the whole save, so its top-level fields are damaged first and
  // then those of the first baby.
  for (const Json::json_pointer& record : {""_json_pointer, "/babies/0"_json_pointer}) {
    for (const auto& field : save[record].items()) {
      SCOPED_TRACE(field.key());
      // Starts from the intact save each time, so just one field is wrong in any round.
      Json damaged = save;
      damaged[record / field.key()] = 987654;  // Of the wrong type for most, and out of range for the rest.
      session.Restart([&] { preferences.SetString(kSaveKey, damaged.dump()); });
      Play(kFeedADoll);
    }
  }
}

}  // namespace
}  // namespace bawl
