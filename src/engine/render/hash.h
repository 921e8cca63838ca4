#pragma once

#include <cstddef>
#include <functional>

namespace bawl {

// Stirs `values` into a running hash.
template <typename... T>
void HashInto(size_t& hash, const T&... values) {
  ((hash ^= std::hash<T>()(values) + 0x9E3779B97F4A7C15 + (hash << 6) + (hash >> 2)), ...);
}

}  // namespace bawl
