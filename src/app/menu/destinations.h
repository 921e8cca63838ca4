// The ways from the menus into the rest of the game. Each feature enters its own as the game starts, and the menus
// offer only those that are there, so no button ever leads nowhere.
#pragma once

#include <functional>

#include "app/data/structs.h"
#include "core/run_state.h"

namespace bawl {

struct Destinations {
  // Loads a doll's minigame from the island, and credits the daily task for playing.
  std::function<void(Structs::Babies)> playMinigame;

  static Destinations& Get() {
    static RunState<Destinations> destinations;
    return destinations;
  }
};

}  // namespace bawl
