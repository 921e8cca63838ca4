// What there is to see on an island: land, sea, weather, passers-by and buildings. None of it answers a touch.
#pragma once

#include <string>

#include "app/data/structs.h"
#include "engine/scene/node.h"

namespace bawl {

// Islands are modelled at the size of toys and shown this much larger, so that the sea reaches the bent horizon.
inline constexpr float kIslandScale = 5;

// Returns the island's node, under which are the markers of its plots: "Cinema", and one named after each host.
Node& AddIsland(Node& scene, Structs::Worlds world);

// Stands models/islands/<model>.glb on a plot and brings its moving parts to life.
Node& AddBuilding(Node& plot, const std::string& model);

}  // namespace bawl
