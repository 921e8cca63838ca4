// What is worn on the face, neck and wrist, and held in the hands.
#pragma once

#include "art/cast/doll/wardrobe.h"

namespace bawl::art {

std::vector<Wearable> Accessories();

// The middle of its shield is at the origin, and its ring faces +z.
Shape Pacifier(Hex shield, Hex ring);
// Puts a pacifier in the mouth of a head.
Shape InMouth(const Shape& pacifier);

}  // namespace bawl::art
