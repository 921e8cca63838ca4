// The raw materials of sound effects. All are mono, peak near 1 and are the same at every bake.
#pragma once

#include <functional>
#include <string_view>

#include "art/sound/sound.h"

namespace bawl::art {

// A pitch that slides from one frequency to another over the length of a sound.
struct Glide {
  Glide(float hertz) : from(hertz), to(hertz) {}
  Glide(float from, float to) : from(from), to(to) {}

  float from, to;
};

struct Timbre {
  float attack = 0.02f;  // The share of its length in which it swells; it dies away over the rest.
  float bright = 0;      // The strength of its overtones, from 0 to 1.
  float wobble = 0;      // How far the pitch swings, as a share of itself,
  float wobbleRate = 0;  // and how many times a second.
};

Sound Tone(float seconds, Glide pitch, Timbre timbre = {});
// Steady noise around a pitch: the sharper, the more it whistles.
Sound Hiss(float seconds, Glide pitch, float sharpness = 1);
// Noise that swells and dies away: a breath, a brush, a swish of cloth.
Sound Puff(float seconds, Glide pitch, float attack = 0.3f, float sharpness = 1.5f);

// Things struck.
Sound Knock(float hertz);
Sound Chime(float hertz, float seconds = 0.5f);
Sound Bubble(float hertz);
Sound Spring(float seconds, Glide pitch, float wobbleRate);

// Many small sounds at chance moments, each at a chance strength and a pitch from the range.
Sound Scatter(int count, float seconds, Glide range, const std::function<Sound(float hertz)>& grain);
// Notes in the notation of score.h, on one instrument. A bar lasts `seconds`.
Sound Phrase(std::string_view instrument, float seconds, std::string_view notes);

}  // namespace bawl::art
