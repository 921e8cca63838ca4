// The flower garden's models, and the few numbers that they share with one another. Each file bakes its own.
#pragma once

#include "art/kit/kit.h"

namespace bawl::art::garden {

// The sections of the flower, in this order: the game shows the bud or one of the three heads by giving the others no
// material.
inline const std::string kStemFinish = "Stem", kBudFinish = "Bud", kTulipFinish = "Tulip", kDaisyFinish = "Daisy",
                         kDaisyHeartFinish = "DaisyHeart", kStarFinish = "Star", kStarHeartFinish = "StarHeart";
// The box's own colour, which its material gives.
inline const std::string kBoxFinish = "BoxColour";
inline const std::string kStreamFinish = "WaterStream";

inline const Vec3 kBoxSize{1.5f, 0.5f, 0.62f};
// Where the can tilts, and where its rose then is: right above the can's origin, which the game holds over the ground.
inline const Vec3 kCanPivot{0.45f, 0, 0};
inline const Vec3 kPouringRose{0, -0.09f, 0};
inline constexpr float kStreamLength = 1.26f;

Piece FlowerModel();
Controller FlowerController();
// `kind` is 0 for the tulip's box, 1 for the daisy's and 2 for the star's.
Piece BoxModel(int kind, Hex color);
Piece CanModel();
Piece Stage();

}  // namespace bawl::art::garden
