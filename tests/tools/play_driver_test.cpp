/*
 * Plays scripts through the runner and checks that a failing command is reported with its line and
 * its reason, and that a run's last picture depends on the seed alone.
 */
#include "platform/files.h"
#include "tests/support/play_test.h"

namespace bawl {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using PlayDriverTest = PlayTest;

TEST_F(PlayDriverTest, WhatCannotBeDoneNamesItsLineAndItsReason) {
  // Settings is opened first because the case of PanelMain/Map needs something lying over it.
  Play("include first-run.play\ninclude parts/settle-on-island.play\ntap PanelMain/Settings\npatience 1");
  const std::pair<const char*, const char*> cases[] = {{"tap PanelMain/Map", "is covered by"},
                                                       {"tap Unicorn", "is not there"},
                                                       {"tap 5000,5", "is off screen"},
                                                       {"until scene 300-Home", "timed out"},
                                                       {"expect coins == 12", "it is not so"},
                                                       {"wait soon", "not a number"},
                                                       {"dance", "no such command"}};
  for (const auto& [line, reason] : cases) {
    EXPECT_THAT([&] { Play(std::string("# A comment.\n") + line); },
                ThrowsMessage<play::PlayError>(testing::AllOf(HasSubstr("test:2:"), HasSubstr(reason))));
  }
}

std::string PictureAfterMonkey(uint64_t seed) {
  play::Session session({.device = {.size = {480, 270}}, .seed = seed});
  std::ostringstream output;
  const auto file = session.device.paths.data / "shot.png";
  std::istringstream script("include parts/enter-house.play\nmonkey 8\nshot " + file.string());
  // Only the folder of this name matters, for finding the include; no file called "test" is
  // opened.
  play::ScriptRunner(session, output).Run(script, std::filesystem::path(BAWLKINS_PLAY_SCRIPTS) / "test");
  return platform::ReadFile(file).value();
}

TEST(PlayDriverRepeats, TheSameSeedGivesTheSamePixels) {
  // Comparing to a bool keeps a failure from printing the bytes of both pictures.
  const std::string first = PictureAfterMonkey(5);
  EXPECT_TRUE(first == PictureAfterMonkey(5));
  // Without this, a monkey that ignored its seed would pass.
  EXPECT_FALSE(first == PictureAfterMonkey(6));
}

}  // namespace
}  // namespace bawl
