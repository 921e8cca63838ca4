// The builds of body that creatures start from, and the heads and trimmings that several of them share.
#pragma once

#include "art/cast/pets/creature.h"

namespace bawl::art::builds {

struct Coat {
  Hex fur, belly, paws;
};

Creature FourLegged(const Coat& coat);
Creature Woolly(const Coat& coat);
Creature LongNecked(const Coat& coat);
Creature Hopper(const Coat& coat);
Creature Upright(const Coat& coat);
Creature Feathered(const Coat& coat);
Creature Swimmer(const Coat& coat);
Creature Tentacled(const Coat& coat);
// For these two, `belly` is the colour of the shell and `paws` that of its markings.
Creature Shelled(const Coat& coat);
Creature Gliding(const Coat& coat);

Shape RoundHead(Hex fur);
Shape MuzzledHead(Hex fur, Hex muzzle);
Shape ButtonNose(Hex color);
Shape Beak(Hex color);
Shape Tuft(Hex color);
// A flat ear that grows up from its pivot, with a lining.
Shape UprightEar(float length, float width, Hex fur, Hex lining);
Shape RoundEar(float radius, Hex fur, Hex lining);
// Round the neck of a four-legged or upright creature.
Shape Collar(const Creature& creature, Hex color, const Shape& charm);
// Balls all over an egg of these radii.
Shape Fleece(Vec3 radii, int count, float curl);

}  // namespace bawl::art::builds
