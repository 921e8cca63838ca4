// An expression: the numbers that the face shaders of dolls and pets read. All zero is awake and content.
#pragma once

#include <initializer_list>

#include "art/kit/clip.h"

namespace bawl::art {

struct Face {
  float blink = 0, wink = 0, joy = 0, squeeze = 0, sad = 0, wide = 0, lookX = 0, lookY = 0;
  float open = 0, frown = 0, round = 0, flush = 0, weep = 0;
};

inline constexpr Face kSmiling{.open = .6f}, kLaughing{.blink = 1, .joy = 1, .open = .95f, .flush = .6f},
    kBlissful{.blink = 1, .joy = 1, .flush = 1}, kAsleep{.blink = 1, .flush = .4f}, kGlum{.sad = 1, .frown = 1},
    kSurprised{.wide = 1, .open = .75f, .round = 1};

// Has the clip drive the piece named "face".
void Express(Clip& clip, const Track<Face>& face);
// Adds a blink at each of these moments.
void Blink(Clip& clip, std::initializer_list<float> moments);

}  // namespace bawl::art
