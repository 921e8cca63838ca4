// Clothes are painted with stand-ins for colours that their material supplies, so that one mesh can be many outfits.
#pragma once

#include "art/kit/shape.h"

namespace bawl::art {

// The stand-ins. kPrinted is the main colour with the outfit's print on it, and is only for the torso and skirts.
inline constexpr Hex kMain = 0x000001, kTrim = 0x000002, kAccent = 0x000003, kPrinted = 0x000004;

enum class Print { None, Dots, Stripes, Checks, Sparkles, Scales };

struct Dyes {
  Hex main = kMilk, trim = kMilk, accent = kYellow;
  Print print = Print::None;
};

// The material that gives the stand-ins these colours.
Finish OutfitFinish(const Dyes& dyes);
// The shape made ready for that material: its stand-ins and the gloss of its finishes move into its UVs.
Shape Dyeable(const Shape& shape, const Dyes& dyes = {});
// The shape with its stand-ins replaced for good.
Shape Dyed(const Shape& shape, const Dyes& dyes);

}  // namespace bawl::art
