#pragma once

#include "engine/scene/layer.h"

namespace bawl {

// The layer named "Baby": the doll and its colliders, by which the sponge knows that it is on her.
inline constexpr Layer kBabyLayer = Layer::FirstCustom;

}  // namespace bawl
