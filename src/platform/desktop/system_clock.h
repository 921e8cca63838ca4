#pragma once

#include "platform/clock.h"

namespace bawl::platform {

// The device's own time and time zone.
class SystemClock final : public Clock {
 public:
  double Seconds() const override;
  std::chrono::sys_seconds UtcNow() const override;
  std::chrono::seconds LocalOffset() const override;

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace bawl::platform
