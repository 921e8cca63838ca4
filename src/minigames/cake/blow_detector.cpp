/*
 * Compares the mean level of each window with the summed level of the first ten, which shrinks by
 * a tenth about once a second, and answers true after a run of loud windows or once ten seconds
 * have been counted.
 */
#include "minigames/cake/blow_detector.h"

#include <cmath>

namespace bawl {
namespace {

constexpr int kCalibrationWindows = 10;
constexpr float kDecayInterval = 1;
constexpr float kDecay = 0.1f;
constexpr float kLoudFactor = 4;
// Counted in frame times, one for each loud window.
constexpr float kShortestBlow = 0.1f;
constexpr float kOvertime = 10;

float LevelOf(std::span<const float> samples) {
  float sum = 0;
  for (const float sample : samples) sum += std::abs(sample);
  return sum / static_cast<float>(samples.size());
}

}  // namespace

bool BlowDetector::Hears(std::span<const float> samples, float frameTime) {
  timer += frameTime + kTick;
  timerOfRecord += frameTime + kTick;
  if (timer > kDecayInterval) {
    timer = 0;
    _ambientAmplitude -= _ambientAmplitude * kDecay;
  }

  const float _clipLoud = LevelOf(samples);
  if (itinerations < kCalibrationWindows) {
    ++itinerations;
    _ambientAmplitude += _clipLoud;
  } else {
    // Before any decay, ten windows of 0.02 sum to 0.2, so a window is loud above 0.05, which is
    // 2.5 times the room's mean. One quiet window starts the run again.
    timerInLoud = _ambientAmplitude < kLoudFactor * _clipLoud ? timerInLoud + frameTime : 0;
  }
  return timerInLoud > kShortestBlow || timerOfRecord > kOvertime;
}

}  // namespace bawl
