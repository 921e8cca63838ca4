// The small things of a nursery. All stand on y = 0 and face -z.
#pragma once

#include "art/house/house_style.h"

namespace bawl::art {

Shape Books();
Shape RainbowToy();
Shape PottedPlant(float size);
Shape StackingRings();
Shape Blocks();
Shape Teddy(Hex fur);
Shape RockingHorse();
Shape Drum();
Shape ToadstoolLamp();
Shape RubberDuck();
Shape PaperBoat(Hex paper);
Shape Penguin();
Shape FruitBowl();
Shape Teapot();
Shape Flask(Hex color, float height);
// These three hang on a wall: centred on the origin, with their backs at z = 0.
Shape WallClock();
Shape ShipsWheel();
Shape SleepyMoon();

}  // namespace bawl::art
