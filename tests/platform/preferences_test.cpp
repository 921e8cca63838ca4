/*
 * Writes preferences, ends the process abruptly or spoils the store, then opens the same file
 * again to see what is left. The parts that die or change process limits run in the child process
 * of a death test, so the parent reads only what reached the file.
 */
#include "platform/preferences.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "platform/files.h"
#include "platform/temporary_folder.h"

namespace bawl::platform {
namespace {

class PreferencesTest : public testing::Test {
 protected:
  TemporaryFolder folder;
  const std::filesystem::path file = folder.path() / "prefs.db";
};

TEST_F(PreferencesTest, WhatWasSetSurvivesBeingKilled) {
  // The explicit length keeps the zero byte, which would otherwise end the string after "a".
  const std::string save = std::string("a\0b", 3) + std::string(40000, 'x');
  const auto playAndDie = [&] {
    Preferences preferences(file);
    preferences.SetInt("world", 201);
    preferences.SetFloat("sound", 1.0f);
    preferences.SetString("save", save);
    preferences.SetString("digits", "007");
    preferences.SetInt("gone", 1);
    preferences.DeleteKey("gone");
    // SIGKILL cannot be caught and runs no destructor, so the setters alone must have handed
    // everything to the system.
    std::raise(SIGKILL);
  };
  EXPECT_EXIT(playAndDie(), testing::KilledBySignal(SIGKILL), "");

  const Preferences preferences(file);
  EXPECT_EQ(preferences.GetInt("world"), 201);
  EXPECT_EQ(preferences.GetFloat("sound"), 1.0f);
  EXPECT_EQ(preferences.GetString("save"), save);
  EXPECT_EQ(preferences.GetString("digits"), "007");
  EXPECT_FALSE(preferences.HasKey("gone"));
  // Stored as text, "007" is not turned into 7; the default is returned.
  EXPECT_EQ(preferences.GetInt("digits", -1), -1);
}

TEST_F(PreferencesTest, TheLastOfManySavesSurvivesBeingKilledWhileTheyAreCopiedIntoTheFile) {
  const auto save = [](int number) { return std::to_string(number) + std::string(30000, 'x'); };
  const auto saveOftenAndDie = [&] {
    Preferences preferences(file);
    for (int i = 0; i < 400; ++i) preferences.SetString("save", save(i));
    std::raise(SIGKILL);
  };
  EXPECT_EXIT(saveOftenAndDie(), testing::KilledBySignal(SIGKILL), "");
  EXPECT_EQ(Preferences(file).GetString("save"), save(399));
}

TEST_F(PreferencesTest, EachUnreadableStoreIsKeptAsideAndANewOneBegun) {
  // In the second round the first name is taken, so the new rubbish gets "-2" and the older file
  // stays.
  for (const auto& [rubbish, aside] : {std::pair{'1', "prefs.db.unreadable"}, {'2', "prefs.db.unreadable-2"}}) {
    WriteFile(file, std::string(5000, rubbish));
    Preferences(file).SetInt("fresh", 1);
    EXPECT_EQ(Preferences(file).GetInt("fresh"), 1);
    EXPECT_EQ(ReadFile(folder.path() / aside), std::string(5000, rubbish));
  }
}

TEST_F(PreferencesTest, AValueThatAFullDiskRefusedIsKeptAndWrittenOnceThereIsRoom) {
  const std::string save(200000, 'x');
  const auto fillTheDisk = [&] {
    Preferences preferences(file);
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // Only the soft limit is lowered, as an ordinary process may raise that again later.
    const rlimit full{50000, roomy.rlim_max};
    // Writing past the limit raises SIGXFSZ, which by default kills the process. Ignored, it lets
    // the write fail with an error, as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    preferences.SetString("save", save);
    if (preferences.GetString("save") != save) std::_Exit(1);
    setrlimit(RLIMIT_FSIZE, &roomy);
    // A later, unrelated write must bring the refused value along. _Exit runs no destructors, so
    // closing cannot be what saved it.
    preferences.SetInt("later", 1);
    std::_Exit(0);
  };
  EXPECT_EXIT(fillTheDisk(), testing::ExitedWithCode(0), "Cannot save save");
  EXPECT_EQ(Preferences(file).GetString("save"), save);
}

}  // namespace
}  // namespace bawl::platform
