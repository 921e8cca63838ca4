// One run of Bawlkins: the engine, with the game's scenes defined and its static managers handed what they need.
// The window, the play driver and the tests all run this same object; only the platform differs.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/engine.h"

namespace bawl {

class Game {
 public:
  // Throws when the game's data is bad.
  Game(const platform::Platform& platform, uint64_t seed);

  // Loads the first scene. Without it the game stays empty, which is how tests of single managers want it.
  void Start();

  Engine& engine() { return running; }

 private:
  // Declared before the engine, so that it acts after the last component is gone.
  struct StaticsReset {
    ~StaticsReset();
  } staticsReset;
  Engine running;
};

}  // namespace bawl
