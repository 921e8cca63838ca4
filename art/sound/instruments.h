// The names that scores give to General MIDI's instruments and drum strokes. An unknown name throws.
#pragma once

#include <string>

namespace bawl::art {

// The "program" of the part named drums.
constexpr int kDrums = -1;

int ProgramOf(const std::string& instrument);
int StrokeOf(const std::string& stroke);

}  // namespace bawl::art
