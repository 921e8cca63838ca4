// A calendar date and time of day, to the second. It carries no time zone: the save's dates are UTC.
#pragma once

#include <chrono>

namespace bawl {

using Date = std::chrono::sys_seconds;

// Stands for "no date".
inline constexpr Date kZeroDate = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);

}  // namespace bawl
