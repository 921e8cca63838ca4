// What a stretch of frames cost.
#pragma once

#include <string>
#include <vector>

#include "engine/render/render_settings.h"

namespace bawl::play {

// Zero when there are no values.
double Percentile(std::vector<double> values, int percent);
// The memory that the process holds, in whole megabytes.
long ResidentMegabytes();

class FrameStats {
 public:
  struct Frame {
    double logicMs = 0;
    double frameMs = 0;
    double processorMs = 0;  // Of all the process's threads.
    DrawStatistics drawn;
    bool loading = false;  // A loading picture covers the screen.
  };

  // The least that a frame can cost on this device, on the clock and on the processors.
  struct Floor {
    double ms = 0;
    double processorMs = 0;
  };

  // `frameTime` is the clock's step.
  void Add(const Frame& frame, double frameTime);
  // Draw calls and triangles are those of the heaviest frame.
  std::string ToJson(const std::string& scene, const Floor& floor) const;

 private:
  std::vector<double> logicTimes;
  std::vector<double> frameTimes;
  std::vector<double> processorTimes;
  double seconds = 0;
  double lateMs = 0;
  double slowestShownMs = 0;
  DrawStatistics heaviest;
};

}  // namespace bawl::play
