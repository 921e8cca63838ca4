// The form that everything on the cake is fitted to: the outlines of a floor, and the way round their rims.
//
// The kitchen is modelled in the units of the house, so that it can share its toys, and the game plays it in metres.
#pragma once

#include "art/kit/kit.h"

namespace bawl::art::cake {

inline constexpr float kMetresPerUnit = 0.25f;

// Of the bottom floor. The other two are the same shape, scaled.
inline constexpr float kRadius = 0.56f;
inline constexpr float kHeight = 0.34f;
inline constexpr float kShoulder = 0.055f;
inline constexpr float kTopScale = 0.5f;

inline constexpr Hex kSponge = 0xF9D28E, kChocolate = 0x7C4630, kBerry = 0xF0384F;

// The edge of a floor, seen from above.
class Rim {
 public:
  // A rim of a smaller `size` is lined with fewer things.
  Rim(std::string name, const Outline& outline, float size = 1);

  std::string name;

  // `share` runs once round from 0 to 1, at an even pace. The point lies `out` beyond the edge, at that height.
  Vec3 At(float share, float out = 0, float height = 0) const;
  Vec3 Outward(float share) const;
  // `count` copies of what `make` gives for each index, standing on the edge with their +z pointing outwards.
  Shape Lined(int count, const std::function<Shape(int)>& make) const;
  // A band right round it, from a profile of {out, height} points listed from the bottom. A lid goes on from the last
  // point to the middle.
  Shape Band(const Outline& profile, bool lid = false) const;

 private:
  Vec3 Edge(float share) const;

  Outline points;
  float size;
};

const std::vector<Rim>& Rims();
// A small round one, on which a ring is bold enough for its picture.
const Rim& SampleRim();

// One floor in bare sponge, with its filling. The sponge is its first material, for the game to colour.
Shape Tier(const Rim& rim);

// A piped swirl of cream that stands on the origin.
Shape Swirl(float radius, Hex color);

// Bakes "models/cake/pieces/<name>.glb" in metres, and its picture "Cake<name>" for the bar.
struct Portrayal {
  float pitch = 24;
  float yaw = 0;
  // A piece that fits the cake is shown on a bare floor, scaled and placed so.
  std::optional<float> onFloorOfScale{};
  bool onTop = false;
};
void AddPiece(Cookbook& book, const std::string& name, std::function<Piece()> model, Portrayal portrayal = {});

// A piece "Body" with a hidden child for each outline, of which the game shows one.
Piece ForEveryRim(const std::function<Shape(const Rim&)>& make);

}  // namespace bawl::art::cake
