// The description of an effect. Lengths are in the units of the node that emits it, so the same effect serves in a room
// and on a canvas.
#pragma once

#include <vector>

#include "engine/math.h"

namespace bawl {

// The pictures of textures/particles.png, row by row from its top left. They are white, so that they take any colour.
enum class Speck {
  Glow,
  Dot,
  Star,
  Sparkle,
  Heart,
  Bubble,
  Drop,
  Puff,
  Flake,
  Leaf,
  Petal,
  Confetti,
  Note,
  Snooze,
  Ring,
  Flame
};

// A value drawn evenly between two ends.
struct Interval {
  Interval(float both) : min(both), max(both) {}
  Interval(float min, float max) : min(min), max(max) {}

  float min, max;
};

struct ParticleSettings {
  Speck speck = Speck::Glow;
  std::vector<Color> colors{Color(1)};  // Each particle takes one of them.
  bool additive = false;

  // When particles are born.
  bool playsWhenActivated = true;
  bool loops = true;
  bool prewarms = false;  // Starts as if it had been playing for a lifetime.
  float duration = 1;
  float rate = 0;             // Each second.
  float ratePerDistance = 0;  // For each world unit that the node travels.
  int burst = 0;              // At the start of each loop.
  int maxParticles = 200;

  // How they start.
  Vec3 area{0};  // The radii of the ellipsoid in which they appear.
  Vec3 direction{0, 1, 0};
  float spread = 0;  // Up to this many degrees from `direction`; 180 is all around.
  Interval speed = 0;
  Interval lifetime = 1;
  Interval size = 0.1f;
  Interval tilt = 0;  // Degrees.
  Interval spin = 0;  // Degrees a second.

  // What becomes of them.
  Vec3 gravity{0};
  float drag = 0;        // The rate at which they lose speed.
  float sway = 0;        // How far they drift from side to side.
  float endSize = 1;     // As a multiple of the size they start with.
  float growIn = 0.12f;  // The part of its life in which a particle swells from nothing.
  float fadeOut = 0.3f;  // And the part in which it fades away.

  bool followsNode = false;  // Living particles move with the node instead of staying behind.
  bool usesRealTime = false;
  bool destroysNodeWhenDone = false;
};

}  // namespace bawl
