/*
 * The rules of one doll's record: when it is content, which field holds which need, and what a
 * change of outfit or a copy resets.
 */
#include "home/records/baby_info.h"

namespace bawl {

bool BabyInfo::AreAllNeedsFull() const {
  // One need at 0.98 is enough to fail. tearLevel is not asked.
  return IsFull(hungryLevel) && IsFull(sleepLevel) && IsFull(dirtyLevel) && IsFull(boringLevel);
}

// The pointer leads into this record, so writing through it changes the need itself.
float* BabyInfo::Need(Structs::Stats stat) {
  switch (stat) {
    case Structs::Stats::DirtyLevel:
      return &dirtyLevel;
    case Structs::Stats::HungryLevel:
      return &hungryLevel;
    case Structs::Stats::SleepLevel:
      return &sleepLevel;
    case Structs::Stats::BoringLevel:
      return &boringLevel;
  }
  return nullptr;
}

void BabyInfo::ResetOutfit(Structs::CostumeItems costume) {
  costumeId = ToInt(costume);
  bodyId = topId = shoesId = kNothing;
  faceAccesoryId = neckAccesoryId = lowArmRAccesoryId = kNothing;
  leftHandAccesoryId = rightHandAccesoryId = kNothing;
}

BabyInfo BabyInfo::Clone() const {
  // Everything is copied first, so a new field goes along unless it is cleared below.
  BabyInfo copy = *this;
  copy.favourite = copy.showLetter = copy.hasLetter = false;
  copy.lastLetter.clear();
  copy.lastFullStats.clear();
  return copy;
}

}  // namespace bawl
