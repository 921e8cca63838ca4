/*
 * Rebuilds the list from the game's data, with no pet a favourite.
 */
#include "home/records/pet_manager.h"

#include "app/data/game_info_manager.h"

namespace bawl {

void PetManager::GeneratePets() {
  pets.clear();
  for (const PetData& data : GameInfoManager::Instance()->pets) pets.push_back({.petName = data.petName});
}

}  // namespace bawl
