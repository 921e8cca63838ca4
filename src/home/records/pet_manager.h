#pragma once

#include <vector>

#include "app/data/lookup.h"
#include "app/data/structs.h"
#include "engine/scene/component.h"

namespace bawl {

// The pets' records, one to each pet of the game's data and in its order.
class PetManager : public Component {
 public:
  // Field names are keys of the save.
  struct PetInfo {
    Structs::Pets petName{};
    bool favourite = false;
  };

  void GeneratePets();

  // Null, or -1, for a pet that has no record.
  PetInfo* GetPet(Structs::Pets petName) { return FindRecord(pets, petName, &PetInfo::petName); }
  int GetPetIndex(Structs::Pets petName) const { return FindIndex(pets, petName, &PetInfo::petName); }

  std::vector<PetInfo> pets;
};

}  // namespace bawl
