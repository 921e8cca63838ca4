// Carries touches to the handlers of the active canvases, topmost first; `engine.ui()`. One finger works the interface
// at a time, so a flat hand cannot press two buttons at once.
#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/pointer_handler.h"

namespace bawl {

struct Touch;

// Marks a node of the interface whose presses go on into the world behind it, as a piece pulled out of a bar does. It
// covers the node and everything under it in the tree.
class TouchReachesWorld : public Component {};

class TouchRouter {
 public:
  struct Touchable {
    Ref<Node> node;
    Rect area;   // In pixels, cut to the screen.
    Vec2 point;  // A pixel at which a touch reaches it: its middle, unless that is covered.
  };

  explicit TouchRouter(Engine& engine) : engine_(engine) {}

  // The node on which a touch at this pixel stops, or null when it goes through to the world.
  Node* NodeAt(Vec2 pixel) const { return HitAt(pixel).node; }
  // Whether the main finger is on the interface, as it was before this frame's handlers changed anything.
  bool IsPointerOverUi() const { return pointerOverUi_; }
  // Whether the main finger's press, as it went down, was for the world: it began on no part of the interface, or on a
  // part that lets it through. Held until the next press.
  bool PressReachesWorld() const { return pressReachesWorld_; }
  // Everything that would answer a touch now.
  std::vector<Touchable> Touchables() const;
  // The pixels that a node of any canvas covers; nothing if it is on none.
  static std::optional<Rect> ScreenRectOf(const Node& node);

  void Add(Canvas& canvas) { canvases_.emplace_back(canvas); }
  void Remove(Canvas& canvas) { std::erase(canvases_, &canvas); }
  // Lays out every canvas now.
  void UpdateCanvases() const;
  // Delivers this frame's touches.
  void Update();

 private:
  struct Press {
    int fingerId = 0;
    Vec2 start;
    Ref<Node> pressed;
    Ref<Node> dragged;
    bool dragging = false;
  };

  Canvas::Hit HitAt(Vec2 pixel) const;
  Press PressAt(Vec2 pixel) const;
  void Begin(const Touch& touch);
  void Move(const Touch& touch);
  void End(const Touch& touch);
  bool HasStrayed(Vec2 position) const;

  Engine& engine_;
  std::vector<Ref<Canvas>> canvases_;
  std::optional<Press> press_;
  bool pointerOverUi_ = false;
  bool pressReachesWorld_ = true;
};

}  // namespace bawl
