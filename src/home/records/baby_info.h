#pragma once

#include <string>

#include "app/data/structs.h"

namespace bawl {

// The saved state of one doll. Field names are keys of the save.
struct BabyInfo {
  static constexpr int kNothing = -1;

  static bool IsFull(float need) { return need >= 0.99f; }
  bool AreAllNeedsFull() const;
  // Null for a value that is no need.
  float* Need(Structs::Stats stat);

  // Puts on that costume and takes off all else.
  void ResetOutfit(Structs::CostumeItems costume);
  // A copy to dress up: the same needs and outfit, but no album mark, letter or dates.
  BabyInfo Clone() const;

  Structs::Babies babyName{};
  bool favourite = false;

  // From 0 to 1, where 1 is best: fed, rested, clean, amused.
  float hungryLevel = 0;
  float sleepLevel = 0;
  float dirtyLevel = 0;
  float boringLevel = 0;
  float tearLevel = 0;
  bool isUsingPacifier = false;

  // Each is the value of an item of its category.
  int costumeId = 0;
  int bodyId = kNothing;
  int topId = kNothing;
  int shoesId = kNothing;
  int faceAccesoryId = kNothing;
  int neckAccesoryId = kNothing;
  int lowArmRAccesoryId = kNothing;
  int leftHandAccesoryId = kNothing;
  int rightHandAccesoryId = kNothing;

  bool purchased = false;
  bool hasSeen = false;
  bool showLetter = false;  // The letter was written in an earlier run, and may be shown.
  bool hasLetter = false;
  // Dates in UTC, as the save writes them; empty for never.
  std::string lastLetter;
  std::string lastFullStats;
};

}  // namespace bawl
