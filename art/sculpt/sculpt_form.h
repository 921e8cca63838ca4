// What the ice-sculpture plaza's models share: the ice they are carved from, and where the statue stands.
//
// The plaza is modelled in the game's units (a doll is 1.2 tall), and its origin is the middle of the statue, which is
// where the tear flies to. The statue's foot is on the plinth's top at kStatueFoot.
#pragma once

#include "art/kit/kit.h"

namespace bawl::art::sculpt {

inline constexpr float kStatueFoot = -0.8f;
inline constexpr float kPlinthHeight = 0.62f;
inline constexpr float kGround = kStatueFoot - kPlinthHeight;

inline constexpr Hex kFrost = 0xE4F4FF, kGlacier = 0xA9DCFF, kDeepIce = 0x7CC2F2;

// The statue's ice: clear and glossy, and frosted until it is polished.
inline Finish StatueIce() { return Glossy().Named("StatueIce").Shader("ice").Set("_Clarity", 0.25f); }
// The blocks and chips around it, through which it can be made out.
inline Finish ClearIce() {
  return Glossy().Named("ClearIce").Shader("ice").Tint(0xFFFFFF, 0.62f).Blended().Set("_Clarity", 0.7f);
}

}  // namespace bawl::art::sculpt
