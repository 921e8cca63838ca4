// What the bar offers in each phase of building the cake.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace bawl {

class Node;

struct CakeInfo {
  struct CakeSelectable {
    int id = 0;
    std::string sprite;
    Ref<Node> prefab;  // An inactive, assembled node with a CakeElement.
  };
  using List = std::vector<CakeSelectable>;

  List bases, colors, syrups, decorations, babyDecorations, toppings, candles;
};

}  // namespace bawl
