#pragma once

#include <functional>

#include "app/world/world_controller.h"

namespace bawl {

// Leaves the island that is showing for another, and reports how the child chose it.
void TravelTo(Structs::Worlds world, WorldController::AccessMethod method, std::function<void()> onArrival);

}  // namespace bawl
