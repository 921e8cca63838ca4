#pragma once

#include <string>

#include "art/sound/sound.h"

namespace bawl::art {

// The text in the narrator's high, soft voice: mono, at the speech synthesizer's own rate, not yet mastered.
// `language` is a two-letter code. Callers on several threads take turns.
Sound Speak(const std::string& language, const std::string& text);

}  // namespace bawl::art
