// The one source of chance. The same seed gives the same numbers on every machine.
#pragma once

#include <cstdint>
#include <iterator>

#include "engine/math.h"

namespace bawl {

class Random {
 public:
  explicit Random(uint64_t seed) : state(seed) {}

  // SplitMix64.
  uint64_t Next() {
    uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
  }

  // From 0 up to, but not including, 1.
  float Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }
  float Range(float min, float max) { return min + (max - min) * Value(); }
  // `end` is never drawn; an empty range answers `min`.
  int Range(int min, int end) { return end <= min ? min : min + static_cast<int>(Next() % (int64_t{end} - min)); }
  bool Chance(float probability) { return Value() < probability; }

  Vec3 InsideSphere() {
    while (true) {
      const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
      if (glm::dot(point, point) <= 1) return point;
    }
  }

  // One element of a list that is not empty.
  template <class List>
  auto& Pick(List& list) {
    return list[Range(0, static_cast<int>(std::size(list)))];
  }

 private:
  uint64_t state;
};

}  // namespace bawl
