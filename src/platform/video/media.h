// What a video file is decoded into. Times are seconds from its start.
#pragma once

#include <cstdint>
#include <vector>

namespace bawl::platform {

struct VideoFormat {
  double seconds = 0;
  std::int64_t frameCount = 0;

  double FrameTime() const { return seconds / static_cast<double>(frameCount); }
};

struct VideoPicture {
  double time = 0;
  int width = 0, height = 0;
  // Red, green, blue and alpha, row by row from the bottom.
  std::vector<std::uint8_t> pixels;
};

struct VideoSound {
  double time = 0;
  // As an AudioStream takes them.
  std::vector<std::int16_t> samples;
};

}  // namespace bawl::platform
