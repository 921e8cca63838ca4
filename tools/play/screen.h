// What is on screen, as a script names it and a finger would find it.
//
// A target is "x,y" in pixels from the bottom left, "50%,25%" of the screen, or the tail of a node's path. Names may be
// left out between those given ("PanelFeed/Close"), and "[2]" at the end takes the third of several.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/scene/object.h"

namespace bawl {
class Camera;
class Engine;
class Node;
}  // namespace bawl

namespace bawl::play {

class Screen {
 public:
  struct Touchable {
    Ref<Node> node;
    Rect area;
    Vec2 point;  // A pixel at which a touch reaches it.
  };

  // Where a target is, or else why not.
  struct Spot {
    std::optional<Vec2> point;
    std::string problem;
  };

  explicit Screen(Engine& engine) : engine(engine) {}

  // The active node that a target names, or null.
  Node* Find(std::string_view target) const;
  // Active, on screen and not faded away; it may still be covered.
  bool IsVisible(std::string_view target) const;
  // Where a finger going down reaches the target.
  Spot Reach(std::string_view target) const;
  // The same for the first thing of that name that can be touched.
  std::optional<Vec2> ReachAny(std::string_view target) const;
  // Where the target is, covered or not: the end of a drag.
  Spot Locate(std::string_view target) const;
  // Everything of the interface and the world that a touch can reach now.
  std::vector<Touchable> Touchables() const;

 private:
  std::optional<Vec2> ParsePixel(std::string_view target) const;
  std::optional<Rect> AreaOf(Node& node) const;
  std::optional<Vec2> PointReaching(const Node& node, const Rect& area) const;
  Node* NodeAt(Vec2 pixel) const;

  Engine& engine;
};

}  // namespace bawl::play
