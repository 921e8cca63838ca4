// The walls, floors, windows and trimmings of a room.
#pragma once

#include "art/house/house_style.h"

namespace bawl::art {

enum class Flooring { Planks, Tiles };

// An empty room: floor, back wall, and the low wall on its right that parts it from the next.
Piece RoomShell(const std::string& name, HouseStyle style, Flooring flooring);
// The wall that closes the house, on the left (-1) or the right (1) of its last room.
void AddEndWall(Piece& room, float side, Flooring flooring);
// A window at that spot of the back wall. It looks out on the night, or else on each of the three islands, as pieces
// named "View" and the world, of which the game shows one.
void AddWindow(Piece& room, HouseStyle style, Vec2 at, bool night);
void AddRug(Piece& room, Vec3 at, float radius);
// Stars, icicles or flags, strung along the back wall.
Shape Garland(HouseStyle style, float fromX, float toX, float height);
// Its top is at y = 0 and its back at z = 0.
Shape Shelf(float width);
// A round frame with nothing in it, its back at z = 0.
Shape Roundel(float radius, Hex ground, Hex frame = kMilk);

}  // namespace bawl::art
