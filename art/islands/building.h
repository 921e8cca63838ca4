// What the islands' buildings have in common. A building is about 0.9 wide and 1 tall and faces -z. The game looks for
// its pieces "Door", which swings open, and "Badges", the spot above the roof.
#pragma once

#include "art/kit/kit.h"

namespace bawl::art {

// A rectangle with a round top, standing on y = 0.
Outline ArchOutline(float width, float height);

// Lit panes in a frame, facing -z about the origin.
Shape RoundWindow(float radius, Hex frame = kMilk);
Shape ArchWindow(float width, Hex frame = kMilk);
Shape HeartWindow(float radius, Hex frame = kMilk);

// Sets a shape that faces -z on a round wall, `degrees` to the right of its front.
Shape OnWall(const Shape& shape, float radius, float degrees, float height);

struct Entrance {
  Vec3 at;  // The middle of the threshold.
  Hex door;
  Hex frame = kMilk;
  Shape emblem = Heart(.035f).Paint(kMilk);
};

Piece Building(std::string name, const Shape& body, const Entrance& entrance, float badgeHeight);

// Bakes it as islands/<name>.
void AddBuilding(Cookbook& book, const std::string& name, std::function<Piece()> building);

}  // namespace bawl::art
