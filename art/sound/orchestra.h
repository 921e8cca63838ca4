// Plays scores (see score.h) on the General MIDI instrument bank. Any number of threads may play at once.
#pragma once

#include <string_view>

#include "art/sound/sound.h"

namespace bawl::art {

// A job that plays a score lists this among its inputs.
constexpr const char* kInstrumentBank = "/usr/share/sounds/sf2/FluidR3_GM.sf2";

// In stereo, not yet mastered. A score that loops lasts exactly its bars; any other rings out after them.
Sound RenderScore(std::string_view text);

}  // namespace bawl::art
