// A toddler: seeded random taps, double taps, drags and second fingers, most of them aimed at something touchable.
#pragma once

#include "engine/random.h"
#include "play/session.h"

namespace bawl::play {

class Monkey {
 public:
  explicit Monkey(Session& session);

  void Play(double seconds);

 private:
  void Gesture();
  Vec2 Aim();

  Session& session;
  Random random;  // Its own, so that the monkey's choices do not disturb the game's.
};

}  // namespace bawl::play
