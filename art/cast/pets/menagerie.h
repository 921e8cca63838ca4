// The twenty pets, and the bird that lives in every house.
#pragma once

#include <span>

#include "art/cast/pets/creature.h"

namespace bawl::art {

struct Species {
  const char* name;
  Creature (*make)();
  bool flaps = false;  // Its forelimbs are wings or flippers.
};

std::span<const Species> Menagerie();
Creature HouseBird();

}  // namespace bawl::art
