#pragma once

#include <chrono>

#include "platform/clock.h"

namespace bawl::platform {

// Time that passes only when told to, so that a run can be repeated exactly and faster than life.
class VirtualClock final : public Clock {
 public:
  static constexpr std::chrono::sys_seconds kDefaultStart =
      std::chrono::sys_days(std::chrono::year(2026) / 6 / 15) + std::chrono::hours(10);

  explicit VirtualClock(std::chrono::sys_seconds start = kDefaultStart) : start_(start) {}

  double Seconds() const override { return seconds_; }
  std::chrono::sys_seconds UtcNow() const override { return start_ + Elapsed(); }
  std::chrono::seconds LocalOffset() const override { return localOffset_; }
  bool RunsByItself() const override { return false; }

  // Moves both the monotonic count and the calendar.
  void Advance(double seconds) { seconds_ += seconds; }
  // Moves the calendar alone, either way, as if the game had been put down for that long.
  void Skip(std::chrono::seconds time) { start_ += time; }
  void SetUtcNow(std::chrono::sys_seconds now) { start_ = now - Elapsed(); }
  void SetLocalOffset(std::chrono::seconds offset) { localOffset_ = offset; }

 private:
  std::chrono::seconds Elapsed() const {
    return std::chrono::floor<std::chrono::seconds>(std::chrono::duration<double>(seconds_));
  }

  std::chrono::sys_seconds start_;
  std::chrono::seconds localOffset_{0};
  double seconds_ = 0.0;
};

}  // namespace bawl::platform
