// An animal as the artist puts it together: a body of one of a few builds, a head, and trimmings. All share the same
// joints, so that one set of clips moves them all. A creature stands on the origin and faces +z.
#pragma once

#include <functional>

#include "art/kit/piece.h"

namespace bawl::art {

struct Creature {
  // A shape about its pivot. Ears and legs are the right-hand one of a pair.
  struct Limb {
    Vec3 pivot{0};
    Shape shape{};
  };

  Shape body{};
  Limb tail{}, fore{}, hind{};

  // All that follows is about the middle of the head.
  Vec3 headAt{0, .4f, .07f};
  Shape skull{};  // Bare, for the face to lie on.
  Shape features{};
  Limb ear{};
  Hex eyes = 0xA8612E;
  int lashes = 0;
  // The mouth's height, half its width, and 1 for a split lip. A beak needs none.
  Vec3 mouth{-.074f, .036f, 1};
};

// The joints alone, and the whole model. Its "MouthPoint" is where it carries a ball. `pose` may turn the joints before
// the coat is laid on them, for a model that holds an attitude without an animator.
Piece RigOf(const Creature& creature);
Piece ModelOf(const Creature& creature, const std::function<void(Piece& rig)>& pose = {});

}  // namespace bawl::art
