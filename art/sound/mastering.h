// The last step of every recording: it sets the level by measurement, so that no clip needs balancing by ear.
#pragma once

#include <string>

#include "art/baker/oven.h"
#include "art/sound/sound.h"

namespace bawl::art {

struct Level {
  float loudness;  // LUFS.
  float ceiling;   // dBFS. A sound whose peak would pass it stays quieter instead.
};

constexpr Level kMusicLevel{-21, -2.5f};
constexpr Level kEffectLevel{-20, -7};
constexpr Level kVoiceLevel{-15, -2.5f};

// Gated loudness in LUFS (ITU-R BS.1770), as heard from two loudspeakers: a single channel sounds from both.
float Loudness(const Sound& sound);

// At this level, free of DC and rumble, and beginning and ending at zero. Throws if the sound is silent.
Sound Mastered(const Sound& sound, Level level);

// Masters the sound and writes it as audio/<name>.ogg.
void WriteClip(Oven& oven, const std::string& name, const Sound& sound, Level level);

}  // namespace bawl::art
