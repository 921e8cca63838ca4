/*
 * Reads elapsed time from a steady clock, which changes to the system's time do not disturb, and
 * the date from the system clock.
 */
#include "platform/desktop/system_clock.h"

#include <ctime>

namespace bawl::platform {

using namespace std::chrono;

double SystemClock::Seconds() const { return duration<double>(steady_clock::now() - start_).count(); }

sys_seconds SystemClock::UtcNow() const { return floor<seconds>(system_clock::now()); }

seconds SystemClock::LocalOffset() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // The offset includes any summer time in force now and is positive east of Greenwich: two hours
  // ahead gives 7200. It is 0 if the conversion fails.
  return seconds(localtime_r(&now, &local) ? local.tm_gmtoff : 0);
}

}  // namespace bawl::platform
