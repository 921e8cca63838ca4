// The three times of the game, all read from the one injected clock: real time, game time (real time through the time
// scale) and the calendar. Real and game time stand still within a frame.
#pragma once

#include <chrono>
#include <cstdint>

namespace bawl {

namespace platform {
class Clock;
}

class Time {
 public:
  explicit Time(const platform::Clock& clock);

  // Seconds since the engine started. A double, since game time crawls at a millionth in a pause.
  double Now() const { return now; }
  double RealNow() const { return realNow; }
  // Seconds since the last frame.
  float Delta() const { return delta; }
  float RealDelta() const { return realDelta; }
  uint64_t Frame() const { return frame; }

  std::chrono::sys_seconds UtcNow() const;
  // The same moment on the wall clock of the place where the device is.
  std::chrono::sys_seconds LocalNow() const;

  float scale = 1;
  float fixedStep = 0.02f;  // Game seconds between physics steps.

 private:
  friend class Engine;

  // Begins a frame and answers how many fixed steps fall into it.
  int Advance();

  const platform::Clock& clock;
  double startedAt;
  double now = 0;
  double realNow = 0;
  double stepsOwed = 0;
  float delta = 0;
  float realDelta = 0;
  uint64_t frame = 0;
};

}  // namespace bawl
