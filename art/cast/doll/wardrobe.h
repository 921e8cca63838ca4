// Everything a doll can wear or hold. Each item bakes to "models/cast/wear/<name>.glb" and a material of the same name.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "art/cast/dye.h"

namespace bawl::art {

// Where an item goes: the name of the doll's node that shows it. The first four bend with the skeleton.
namespace slot {
inline const std::string kCostume = "Costume", kBody = "Body", kTop = "Top", kShoes = "Shoes", kFace = "FaceItem",
                         kNeck = "NeckItem", kWrist = "LowArmRItem", kLeftHand = "LeftHandItem",
                         kRightHand = "RightHandItem";
}  // namespace slot

struct Wearable {
  std::string name;
  std::string slot;
  Dyes dyes;
  std::function<Shape()> shape;
  // A costume's bulky outer layer, a second section that is left off under other garments.
  std::function<Shape()> wrap{};
};

std::vector<Wearable> Wearables();

}  // namespace bawl::art
