// The buildings that can be entered: each gets its model, a button as large as itself, and a shot of its door.
#pragma once

#include "app/world/baby_house.h"

namespace bawl {

class CameraManager;
class CinemaBuilding;

BabyHouse& AddHouse(Node& plot, Structs::Babies host, CameraManager& cameras);
CinemaBuilding& AddCinema(Node& plot, CameraManager& cameras);

}  // namespace bawl
