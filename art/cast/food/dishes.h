// Everything a doll can be fed. A dish is about 0.22 across and centred on the origin, where the hand takes it; a
// bottle hangs from its collar there.
#pragma once

#include <span>

#include "art/kit/shape.h"

namespace bawl::art {

struct Dish {
  const char* name;
  Shape (*make)();
};

std::span<const Dish> Dishes();

}  // namespace bawl::art
