// Sampled sound as a value, and the few words that build one sound from others. Words apply in reading order:
//
//   Sound knocks = knock + knock.Gain(0.5f).After(0.2f);
#pragma once

#include <vector>

#include "art/sound/filter.h"

namespace bawl::art {

struct Sound {
  static constexpr int kRate = 44100;

  int channels = 1;
  int rate = kRate;
  // Interleaved, from -1 to 1.
  std::vector<float> samples{};

  size_t Frames() const { return samples.size() / channels; }
  float Seconds() const { return static_cast<float>(Frames()) / rate; }
  // How many samples, of all channels together, last this long.
  size_t SamplesIn(double seconds) const;
  float Peak() const;

  Sound Gain(float factor) const;
  Sound After(float seconds) const;
  Sound Mono() const;
  Sound Filtered(Filter filter) const;
  // Rises from silence and falls back to it over these times.
  Sound Faded(float in, float out) const;
  // Swells and sinks this many times a second. At a depth of 1 it sinks to silence.
  Sound Tremolo(float hertz, float depth) const;
  // Without the near silence at its end.
  Sound Trimmed() const;
  // Exactly this long, for looping: what rings on past the end is laid over the beginning.
  Sound Wrapped(double seconds) const;

  // Mixes in another sound of the same format, growing as needed.
  Sound& operator+=(const Sound& other);
  friend Sound operator+(Sound a, const Sound& b) { return a += b; }
};

}  // namespace bawl::art
