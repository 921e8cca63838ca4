/*
 * Gathers what frames cost and sums it up as one line of JSON. Add stores the times of all frames,
 * because percentiles need them, but keeps only running sums and maxima for the rest. ToJson reads
 * the object count and the memory at the moment of its call, so those two describe the end of the
 * stretch.
 */
#include "play/frame_stats.h"

#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/scene/object.h"

namespace bawl::play {
namespace {

double Rounded(double value) { return std::round(value * 1000) / 1000; }

}  // namespace

// The first two numbers of statm count pages, hence the page size: 51200 pages of 4096 bytes are
// 200. If it cannot be read, the result is 0.
long ResidentMegabytes() {
  long totalPages = 0, residentPages = 0;
  std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
  return residentPages * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

// Takes a copy because nth_element reorders it.
double Percentile(std::vector<double> values, int percent) {
  if (values.empty()) return 0;
  // Of 200 values, 99 percent gives index 198, the second largest. 100 percent would give 200, one
  // past the last, so the index is capped.
  const auto place = values.begin() + std::min(values.size() - 1, values.size() * percent / 100);
  std::ranges::nth_element(values, place);
  return *place;
}

void FrameStats::Add(const Frame& frame, double frameTime) {
  seconds += frameTime;
  // With a step of 0.016 s, a frame of 20 ms adds 4. A quick frame adds 0 and does not make up for
  // a slow one.
  lateMs += std::max(0.0, frame.frameMs - frameTime * 1000);
  // Loading frames still count in the percentiles and in `frame_ms_max`.
  if (!frame.loading) slowestShownMs = std::max(slowestShownMs, frame.frameMs);
  logicTimes.push_back(frame.logicMs);
  frameTimes.push_back(frame.frameMs);
  processorTimes.push_back(frame.processorMs);
  // The two maxima are taken apart, so they may come from different frames.
  heaviest = {std::max(heaviest.drawCalls, frame.drawn.drawCalls), std::max(heaviest.triangles, frame.drawn.triangles)};
}

std::string FrameStats::ToJson(const std::string& scene, const Floor& floor) const {
  return nlohmann::ordered_json{{"scene", scene},
                                {"frames", frameTimes.size()},
                                {"seconds", Rounded(seconds)},
                                {"logic_ms_p50", Rounded(Percentile(logicTimes, 50))},
                                {"logic_ms_p99", Rounded(Percentile(logicTimes, 99))},
                                {"frame_ms_p50", Rounded(Percentile(frameTimes, 50))},
                                {"frame_ms_p99", Rounded(Percentile(frameTimes, 99))},
                                {"frame_ms_max", Rounded(Percentile(frameTimes, 100))},
                                {"frame_ms_max_shown", Rounded(slowestShownMs)},
                                {"late_ms", Rounded(lateMs)},
                                {"draw_calls", heaviest.drawCalls},
                                {"triangles", heaviest.triangles},
                                {"objects", Object::Count()},
                                {"rss_mb", ResidentMegabytes()},
                                {"floor_ms", Rounded(floor.ms)},
                                {"cpu_ms_p50", Rounded(Percentile(processorTimes, 50))},
                                {"floor_cpu_ms", Rounded(floor.processorMs)}}
      .dump();
}

}  // namespace bawl::play
