// The doll's two state machines: one for the house and the games, one for the dresser and the photo booth.
#pragma once

#include "art/kit/controller.h"

namespace bawl::art {

Controller GameController();
Controller DresserController();

}  // namespace bawl::art
