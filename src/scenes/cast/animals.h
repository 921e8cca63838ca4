// Puts a pet or the house bird on a stage. Each stands on its node's origin and faces +z.
#pragma once

#include "app/data/structs.h"
#include "engine/math.h"

namespace bawl {

class Animator;
class Node;
class PetAnimHandler;

// A node named after the pet, about 0.6 tall, with its animator and a generous collider.
PetAnimHandler& AddPet(Node& parent, Structs::Pets pet, Vec3 position = {});

// A node "BirdModel", about 0.35 tall. It has no collider: that goes on the perch, which stays while the bird is away.
Animator& AddBird(Node& parent, Vec3 position = {});

}  // namespace bawl
