#pragma once

#include <optional>

#include "art/films/shot_list.h"
#include "engine/particles/particle_settings.h"

namespace bawl::art {

// The effect that a cue asks for: a burst, weather that is shed over the set, or a fountain's spray. Nothing for a cue
// with any other verb.
std::optional<ParticleSettings> SpecksFor(const Cue& cue);

}  // namespace bawl::art
