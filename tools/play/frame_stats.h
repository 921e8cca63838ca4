// What a stretch of frames cost.
#pragma once

#include <string>
#include <vector>

#include "engine/render/render_settings.h"

namespace bawl::play {

// Zero when there are no values.
double Percentile(std::vector<double> values, int percent);

class FrameStats {
 public:
  void Add(double logicMs, double frameMs, DrawStatistics drawn);
  // Draw calls and triangles are those of the heaviest frame.
  std::string ToJson(const std::string& scene, double floorMs) const;

 private:
  std::vector<double> logicTimes;
  std::vector<double> frameTimes;
  DrawStatistics heaviest;
};

}  // namespace bawl::play
