// Hats and hoods, about the middle of the head, painted with the stand-in colours of dye.h. Hats fit over any hairdo
// that leaves the top of the head clear; hoods need short hair or braids.
#pragma once

#include "art/kit/shape.h"

namespace bawl::art::hats {

Shape CloudHood();
Shape StrawberryHood();
Shape SunflowerHood();
Shape SnowHood();
Shape BearHood();
Shape FrogHood();
Shape DragonHood();

Shape Cupcake();
Shape Baker();
Shape Teacup();
Shape Nightcap();
Shape Beret();
Shape Jester();
Shape TopHat();
Shape BigBow();
Shape Garland();
Shape Boppers();
Shape Acorn();
Shape VetCap();
Shape Toadstool();
Shape GemCrown();
Shape Tiara();
Shape Wizard();
Shape Lantern();
Shape ButtonHat();
Shape SunHat();
Shape Pineapple();
Shape BobbleHat();
Shape Earmuffs();
Shape PaperBoat();
Shape PartyCone();
Shape ShellCrown();
Shape Propeller();
Shape Headband();
Shape Sprout();

}  // namespace bawl::art::hats
