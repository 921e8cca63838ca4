// What the three houses are built from. Every room is one model, kRoomWidth wide, with its middle on the origin and its
// back wall at kWallZ; what a finger can touch is a piece of its own, which the scene finds by name.
#pragma once

#include "art/kit/kit.h"

namespace bawl::art {

// A cottage nursery, a lodge of ice, and the cabin of a ship.
enum class HouseStyle { Cottage, Lodge, Cabin };

inline constexpr float kRoomWidth = 6.6f;
inline constexpr float kWallZ = 1.7f;

// Paint these white: the game tints them with the colours of the doll that lives in the house.
inline Finish Accent() { return Satin().Named("Accent").Tint(kMint); }
inline Finish Fabric() { return Matte().Named("Fabric").Tint(0xFFDD75); }

// Bakes "models/house/<style>/<name>.glb" in each style.
inline void AddRoom(Cookbook& book, const std::string& name, Piece (*room)(HouseStyle)) {
  for (const auto& [style, folder] :
       {std::pair(HouseStyle::Cottage, "cottage/"), {HouseStyle::Lodge, "lodge/"}, {HouseStyle::Cabin, "cabin/"}}) {
    AddModel(book, std::string("house/") + folder + name, std::bind_front(room, style), {.reach = 0.22f});
  }
}

}  // namespace bawl::art
