#include "engine/tween/ease.h"

#include <cmath>

#include "engine/math.h"

namespace bawl {
namespace {

float Bounce(float t) {
  constexpr float kFall = 7.5625f;
  const float x = (1 - t) * 2.75f;
  const auto arc = [&](float middle, float top) { return 1 - top - kFall * std::pow((x - middle) / 2.75f, 2.0f); };
  if (x < 1) return arc(0, 0);
  if (x < 2) return arc(1.5f, 0.75f);
  return x < 2.5f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

// There and back again `flashes` times, the last time only there, along an in-out sine.
float Flash(float t, float flashes) {
  const int halves = 2 * std::max(static_cast<int>(std::lround(flashes)), 1) - 1;
  const float along = (1 - std::cos(t * kPi)) / 2 * static_cast<float>(halves);
  const float leg = along - std::floor(along);
  return static_cast<int>(along) % 2 == 0 ? leg : 1 - leg;
}

// The "In" curve of each family, in the order of the enumeration; the other two are its mirror images.
constexpr float (*kFamilies[])(float, float) = {
    [](float t, float) { return 1 - std::cos(t * kPi / 2); },
    [](float t, float) { return t * t; },
    [](float t, float) { return t * t * t; },
    [](float t, float) { return t * t * t * t; },
    [](float t, float) { return t * t * t * t * t; },
    [](float t, float) { return std::exp2(10 * (t - 1)); },
    [](float t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); },
    [](float t, float) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3f); },
    [](float t, float) { return Bounce(t); },
};

}  // namespace

float Eased(Ease ease, float t, float overshoot) {
  if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
  if (ease == Ease::InOutFlash) return Flash(t, overshoot);
  const int index = static_cast<int>(ease) - 1;
  const auto in = [&](float x) { return kFamilies[index / 3](x, overshoot); };
  if (index % 3 == 0) return in(t);
  if (index % 3 == 1) return 1 - in(1 - t);
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace bawl
