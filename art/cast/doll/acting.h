// Doll clips are written as whole poses. Hands are placed, and the arms reach for them; head and hands arrive a moment
// after the body, which gives every move its follow-through.
#pragma once

#include "art/cast/face.h"

namespace bawl::art {

// Where a hand is, on the figure at rest, with x outward from the body whichever hand it is: far enough out to clear
// the widest skirt.
inline const Vec3 kHandDown{.33f, .36f, .07f};

struct Pose {
  Vec3 at{0};  // The whole doll, which turns about its feet.
  Vec3 spin{0};
  float squash = 0;  // Positive is squat, negative is stretched.
  Vec3 chest{0};     // Degrees: forward, to its right, to its left side.
  Vec3 head{0};
  Vec3 right = kHandDown;
  Vec3 left = kHandDown;
  float tip = 0;                    // Degrees by which what the right hand holds tips towards the face.
  float rightLeg = 0, leftLeg = 0;  // Degrees forward.
  float straddle = 0;
  Face face{};
};

Clip Act(std::string name, float duration, const Track<Pose>& pose);
// The same for a clip that loops, where the end must meet the beginning.
Clip ActLoop(std::string name, float duration, const Track<Pose>& pose);

}  // namespace bawl::art
