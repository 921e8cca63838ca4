#pragma once

#include <chrono>

namespace bawl::platform {

// The only source of time: a monotonic count for frames and a calendar for dates. The two are independent, since the
// calendar can be set by the user or jump while the device sleeps.
class Clock {
 public:
  virtual ~Clock() = default;

  // Seconds since the clock was made. Never goes back.
  virtual double Seconds() const = 0;
  virtual std::chrono::sys_seconds UtcNow() const = 0;
  // What is added to UTC to get the time on the player's wall.
  virtual std::chrono::seconds LocalOffset() const = 0;
  // False when time passes only on request, so that work in the background has to be waited for.
  virtual bool RunsByItself() const { return true; }

  std::chrono::local_seconds LocalNow() const {
    return std::chrono::local_seconds(UtcNow().time_since_epoch() + LocalOffset());
  }
};

}  // namespace bawl::platform
