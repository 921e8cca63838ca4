// The fixture of tests that play the whole game by touch and then look inside it.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "play/script_runner.h"

namespace bawl {

class PlayTest : public testing::Test {
 protected:
  explicit PlayTest(const play::SessionOptions& options = {}) : session(options) {}

  // Plays lines of a script, as if it lay in tests/play/. A failed command throws, which fails the test.
  void Play(const std::string& lines) {
    std::istringstream script(lines);
    runner.Run(script, std::filesystem::path(BAWLKINS_PLAY_SCRIPTS) / "test");
  }

  Engine& engine() { return session.engine(); }

  play::Session session;
  std::ostringstream output;
  play::ScriptRunner runner{session, output};
};

}  // namespace bawl
