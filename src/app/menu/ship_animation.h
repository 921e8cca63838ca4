// The ship on the map. It lies off the island that the child is on, and sails to the one that is tapped.
#pragma once

#include <map>

#include "app/data/structs.h"
#include "engine/ui/ui_rect.h"

namespace bawl {

class ShipAnimation : public UiComponent {
 public:
  // Anchored positions.
  std::map<Structs::Worlds, Vec2> moorings;

  // Puts it back at an island's mooring.
  void Rewind(Structs::Worlds world);
  void SailTo(Structs::Worlds world, float seconds);
};

}  // namespace bawl
