// What creatures do: the state machine of a pet, and that of the house bird.
#pragma once

#include "art/kit/controller.h"

namespace bawl::art {

// `flaps` is for a creature whose forelimbs are wings or flippers.
Controller PetTricks(std::string name, bool flaps);
Controller BirdTricks();

}  // namespace bawl::art
