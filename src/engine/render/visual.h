// Anything that a camera can see. What is blended is drawn by rising sorting layer, then by rising sorting order, then
// from far to near.
#pragma once

#include "engine/scene/component.h"

namespace bawl {

class Visual : public Component {
 public:
  int sortingLayer = 0;
  int sortingOrder = 0;
};

}  // namespace bawl
