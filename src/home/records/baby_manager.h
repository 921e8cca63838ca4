#pragma once

#include <vector>

#include "app/data/lookup.h"
#include "engine/scene/component.h"
#include "home/records/baby_info.h"

namespace bawl {

// The dolls' records, one to each doll of the game's data and in its order. Once the player is loaded they stay where
// they are, so a pointer to one holds for the run.
class BabyManager : public Component {
 public:
  using BabyInfo = bawl::BabyInfo;

  void GenerateBabies();

  // Null, or -1, for a doll that has no record.
  BabyInfo* GetBaby(Structs::Babies babyName) { return FindRecord(babies, babyName, &BabyInfo::babyName); }
  int GetBabyIndex(Structs::Babies babyName) const { return FindIndex(babies, babyName, &BabyInfo::babyName); }
  // Like GetBaby, where not finding it is a failure.
  BabyInfo& RecordOf(Structs::Babies babyName);

  // Back to the base costume and nothing else. Both save.
  void ResetBaby(Structs::Babies baby);
  void ResetAllBabies();

  // The doll no longer counts as new. It does not save.
  void SeeBaby(Structs::Babies baby);
  bool HasNotSeenBaby() const;

  std::vector<BabyInfo> babies;
};

}  // namespace bawl
