// The layers by which the cake's touch rays choose what they see.
#pragma once

#include "engine/scene/layer.h"

namespace bawl::cake_layer {

// The baby's layer comes before these.
inline constexpr Layer kBase{9};  // The floors of the cake.
inline constexpr Layer kInteractiveObjects{10};
inline constexpr Layer kDecorations{11};
inline constexpr Layer kWorld{12};  // The table.

inline constexpr LayerMask kAllButLast = ~MaskOf(Layer{31});

}  // namespace bawl::cake_layer
