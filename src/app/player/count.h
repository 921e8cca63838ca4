#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace bawl {

// Coins and points never go below zero, and stop at the top instead of wrapping round.
constexpr int ClampCount(std::int64_t count) {
  return static_cast<int>(std::clamp<std::int64_t>(count, 0, std::numeric_limits<int>::max()));
}

}  // namespace bawl
