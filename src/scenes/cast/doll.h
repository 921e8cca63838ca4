// Puts the doll on a stage. She stands on her node's origin, faces +z and is 1.2 tall, or up to 1.5 with a hat.
#pragma once

#include "engine/math.h"

namespace bawl {

class BabySkinManager;
class Node;

// Her feet keep pace with the ground at this speed, in units a second at her own scale.
inline constexpr float kToddlingSpeed = 1.6f;

// Adds a node "Baby" that carries her Model and its handlers, her animator and her CharacterController, with colliders
// on kBabyLayer below it. She has no hair or clothes until the skin manager that is returned is set up.
BabySkinManager& AddDoll(Node& parent, Vec3 position = {});

}  // namespace bawl
