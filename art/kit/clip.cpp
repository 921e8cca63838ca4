/*
 * Makes the curves that clips are built from and fills clips in. A keyed Track calls Progress to
 * turn the time since the last key into a share of the blend, while Sway and Hop return functions
 * that need no keys. The Clip methods only store what they are given; the tracks are evaluated
 * later, when Sum adds them up at a given time.
 */
#include "art/kit/clip.h"

#include <cmath>

namespace bawl::art {

float Progress(Timing timing, float share) {
  const float left = 1 - share;
  switch (timing) {
    case Timing::Smooth:
      return share * share * (3 - 2 * share);
    case Timing::Linear:
      return share;
    case Timing::SpeedUp:
      return share * share;
    case Timing::SlowDown:
      return 1 - left * left;
    case Timing::Overshoot:
      // The added term is 0 at both ends, so the curve still lands on 1: at a share of .75 it
      // lifts .84 to about 1.1.
      return Progress(Timing::Smooth, share) + 5.5f * share * share * share * left * left * (0.6f + 1.6f * share);
    case Timing::Spring:
      return 1 - left * left * std::cos(share * 4.5f * kPi);
    case Timing::Jump:
      // Holds the earlier value until the key's own time, when Track takes that key as the last
      // one.
      return 0;
  }
  return share;
}

Track<Vec3> Sway(Vec3 amplitude, float period, float phase) {
  return [=](float time) { return amplitude * std::sin(2 * kPi * (time / period + phase)); };
}

Track<Vec3> Hop(Vec3 height, float period, float phase) {
  return [=](float time) { return height * std::abs(std::sin(kPi * (time / period + phase))); };
}

Clip& Clip::Loop() {
  loops = true;
  return *this;
}

Clip& Clip::Move(const std::string& piece, Track<Vec3> offset) {
  motions[piece].moves.push_back(std::move(offset));
  return *this;
}

Clip& Clip::Turn(const std::string& piece, Track<Vec3> degrees) {
  motions[piece].turns.push_back(std::move(degrees));
  return *this;
}

Clip& Clip::Swell(const std::string& piece, Track<Vec3> growth) {
  motions[piece].scales.push_back(std::move(growth));
  return *this;
}

Clip& Clip::Number(const std::string& piece, const std::string& property, Track<float> value) {
  numbers[{piece, property}].push_back(std::move(value));
  return *this;
}

Clip& Clip::Event(float time, std::string eventName) {
  events.push_back({time, std::move(eventName)});
  return *this;
}

}  // namespace bawl::art
