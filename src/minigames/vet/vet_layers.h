// The layers by which the vet's rays choose what they see.
#pragma once

#include "engine/scene/layer.h"

namespace bawl::vet_layer {

// The baby's layer comes before these.
inline constexpr Layer kAnimal{13};   // The still pet on the table, which tools glide over.
inline constexpr Layer kTools{14};    // A tool at rest, and the plunger once it can be pushed.
inline constexpr Layer kSpikes{15};   // The thorns.
inline constexpr Layer kTargets{16};  // Wounds, fur clumps and spray zones: triggers that rays pass by.
inline constexpr Layer kFleas{17};
inline constexpr Layer kFace{18};  // The still pet's eyes and mouth, which hide the fur beneath them.

}  // namespace bawl::vet_layer
