// Tells a child's breath from the noise of the room. It is given a window of sound every tick, learns the room from the
// first ten, and grows more sensitive the longer it waits.
#pragma once

#include <span>

namespace bawl {

class BlowDetector {
 public:
  static constexpr float kTick = 0.1f;
  static constexpr int kWindow = 1024;

  // True at a blow, and also once the child has tried for long enough.
  bool Hears(std::span<const float> samples, float frameTime);

 private:
  float _ambientAmplitude = 0;  // The sum of the first windows' levels, not their mean.
  int itinerations = 0;
  float timer = 0;
  float timerOfRecord = 0;
  float timerInLoud = 0;
};

}  // namespace bawl
