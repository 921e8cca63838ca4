// The ship on the map. It lies off the island that the child is on, and sails to the one that is tapped.
#pragma once

#include <map>

#include "app/data/structs.h"
#include "engine/ui/ui_rect.h"

namespace bawl {

class ShipAnimation : public UiComponent {
 public:
  // Where it lies off each island, as a share of the map's width and height from its bottom left, so that it keeps to
  // the islands on any screen. Its own anchors are at the map's middle.
  std::map<Structs::Worlds, Vec2> moorings;

  // Puts it back at an island's mooring.
  void Rewind(Structs::Worlds world);
  void SailTo(Structs::Worlds world, float seconds);

 private:
  Vec2 MooringOf(Structs::Worlds world) const;
};

}  // namespace bawl
