#include "minigames/cake/blow_detector.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace bawl {
namespace {

// Each letter is a window, '.' of the room and 'B' of a breath; the room goes on afterwards.
int WindowsUntilBlown(const std::string& heard) {
  BlowDetector detector;
  for (size_t window = 0;; ++window) {
    const float level = window < heard.size() && heard[window] == 'B' ? 0.4f : 0.01f;
    if (detector.Hears(std::array{level, -level}, 0.016f)) return static_cast<int>(window) + 1;
  }
}

TEST(BlowDetectorTest, NeedsAnUnbrokenBreathAfterItHasLearntTheRoomOrElseRunsOutOfPatience) {
  constexpr int kOvertime = 87;
  EXPECT_EQ(WindowsUntilBlown("..........BBBBBBB"), 17);
  EXPECT_EQ(WindowsUntilBlown("..........BBBBBB.BBBBBBB"), 24);
  EXPECT_EQ(WindowsUntilBlown("BBBBBBBBBB"), kOvertime);
  EXPECT_EQ(WindowsUntilBlown(""), kOvertime);
}

}  // namespace
}  // namespace bawl
