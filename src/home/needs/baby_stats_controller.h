#pragma once

#include "app/data/structs.h"

namespace bawl {

// Arithmetic on the needs in a doll's record, for a doll that is not on screen. Every result is kept within 0 to 1.
class BabyStatsController {
 public:
  // These two change the record and nothing else.
  static void SubtractStat(Structs::Babies baby, Structs::Stats stat, float amount);
  // By what that need loses in so many minutes.
  static void ReduceStat(Structs::Babies baby, Structs::Stats stat, int minutes);

  // These two also report a need that has filled, and save.
  static void AddStat(Structs::Babies baby, Structs::Stats stat, float amount);
  // By what one play gives.
  static void GainBoringStat(Structs::Babies baby);

  // Saves, and counts the time away from now.
  static void Save();
};

}  // namespace bawl
