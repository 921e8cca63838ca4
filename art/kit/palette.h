// The colours of the world, as 0xRRGGBB. Start from these, so that everything looks as if it came out of one toy box.
#pragma once

#include <array>
#include <cstdint>

namespace bawl::art {

using Hex = uint32_t;

inline constexpr Hex kPink = 0xFF8FB4, kYellow = 0xFFD54F, kMint = 0x86DFC4, kSky = 0x86D3FA, kLilac = 0xBBA0F2,
                     kCoral = 0xFF9A85;
inline constexpr std::array<Hex, 6> kAccents{kPink, kYellow, kMint, kLilac, kCoral, kSky};

inline constexpr Hex kMilk = 0xFFFBF6, kCream = 0xFFF0CF, kBlush = 0xFFD0DC, kIce = 0xDDF3FF, kSilver = 0xD5DCEB;
inline constexpr Hex kRed = 0xFA5A6A, kOrange = 0xFFA64D, kGold = 0xFFC43D, kLeaf = 0x7FDB84, kPine = 0x45B57C,
                     kTeal = 0x45C4C0, kBlue = 0x5FA0F2, kNavy = 0x4A5AA8, kPlum = 0x9264D0, kRose = 0xF75C9A;
inline constexpr Hex kWood = 0xF3CB98, kToffee = 0xD9955A, kCocoa = 0x96603F, kInk = 0x4D2A36;

// The colour `amount` of the way from one to the other.
constexpr Hex Mix(Hex from, Hex to, float amount) {
  Hex mixed = 0;
  for (int shift : {0, 8, 16}) {
    const auto a = static_cast<float>(from >> shift & 255), b = static_cast<float>(to >> shift & 255);
    mixed |= static_cast<Hex>(a + (b - a) * amount) << shift;
  }
  return mixed;
}
constexpr Hex Lighter(Hex color, float amount = 0.4f) { return Mix(color, 0xFFFFFF, amount); }
// Darkens towards plum, because black makes pastels look dirty.
constexpr Hex Darker(Hex color, float amount = 0.2f) { return Mix(color, 0x5A2A60, amount); }

}  // namespace bawl::art
