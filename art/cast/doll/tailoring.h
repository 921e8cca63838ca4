// The pattern pieces that costumes and garments are sewn from, in the figure's space. `lift` is how far off the body a
// piece is worn: costumes lie on it, tops go over them, and lower garments over both.
#pragma once

#include "art/cast/doll/figure.h"

namespace bawl::art {

inline constexpr float kTopLift = 0.014f, kGarmentLift = 0.028f;

// A cord round the torso, from `backHeight` behind to `frontHeight` before.
Shape Girdle(float frontHeight, float backHeight, float lift, float thickness);
// A band over each shoulder, down to `height`.
Shape Straps(float height, float lift, float thickness);
// A raised panel on the chest, between two heights and `width` degrees to either side; `squareness` 0 makes it oval.
Shape Panel(float bottom, float top, float width, float lift, float squareness);
Shape Buttons(int count, float top, float lift);

struct SkirtCut {
  float hem = 0.2f;     // Its height.
  float flare = 0.31f;  // Its radius there.
  int folds = 10;
  float scallop = 0;  // How far the hem dips between folds.
  float lift = 0.004f;
};
Shape Skirt(const SkirtCut& cut);
Shape Hem(const SkirtCut& cut, float thickness);
// Petals that hang from the waist, `lean` degrees out from straight down.
Shape Petals(int count, float length, float lean, float lift);
// A frill round the neck.
Shape Ruff(int points, float radius);

// For the right arm or leg, to be put on with OnUpperArms and the like.
Shape PuffSleeve(float lift);
Shape Trouser(float lift, float hem);
// A soft shoe on the right foot.
Shape Foot(float lift);

}  // namespace bawl::art
