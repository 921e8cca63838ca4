#include "engine/time.h"

#include <algorithm>

#include "platform/clock.h"

namespace bawl {
namespace {

// A hitch (a scene load, a dragged window) must not make the game leap.
constexpr double kLongestFrame = 0.1;

}  // namespace

Time::Time(const platform::Clock& clock) : clock(clock), startedAt(clock.Seconds()) {}

std::chrono::sys_seconds Time::UtcNow() const { return clock.UtcNow(); }

std::chrono::sys_seconds Time::LocalNow() const { return clock.UtcNow() + clock.LocalOffset(); }

int Time::Advance() {
  const double elapsed = clock.Seconds() - startedAt - realNow;
  const double played = std::min(elapsed, kLongestFrame) * scale;
  realNow += elapsed;
  now += played;
  realDelta = static_cast<float>(elapsed);
  delta = static_cast<float>(played);
  ++frame;

  // Counted in steps, not seconds: a pause shrinks the step, and leftover seconds would become a million of them.
  if (fixedStep > 0) stepsOwed += played / fixedStep;
  const int steps = static_cast<int>(stepsOwed);
  stepsOwed -= steps;
  return steps;
}

}  // namespace bawl
