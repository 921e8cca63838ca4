// The rectangle of a node of a canvas, in canvas units. The node's origin is its pivot, so moving the node and setting
// the anchored position are two ways to do one thing. It is always up to date: a change of size reaches the children at
// once.
#pragma once

#include "engine/scene/node.h"
#include "engine/ui/placement.h"

namespace bawl {

class UiRect : public Component {
 public:
  // The node's rectangle; one is added if it has none.
  static UiRect& Of(Node& node);

  UiRect& Place(const Placement& placement);
  Placement placement() const { return {anchorMin_, anchorMax_, pivot_, anchoredPosition(), sizeDelta_}; }

  Vec2 anchoredPosition() const { return Vec2(node().LocalPosition()) - anchorPoint_; }
  void SetAnchoredPosition(Vec2 position);
  // How much bigger it is than the span of its anchors: simply its size, when they meet.
  Vec2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 delta);
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 pivot() const { return pivot_; }

  Vec2 size() const { return rect_.Size(); }
  void SetSize(Vec2 wanted);
  // Relative to the pivot.
  const Rect& rect() const { return rect_; }
  // The upright box around it in the world, which on a screen canvas is measured in pixels.
  Rect WorldRect() const;
  // Gives it this area of its parent's own space, keeping its anchors.
  void Cover(const Rect& area);

  // Finds its place again in its parent; the canvas calls it after the tree has changed.
  void Refresh();
  // Has the canvas run its layouts before the next picture.
  void RequestLayout() const;

  // Layouts leave it where it is.
  bool ignoreLayout = false;
  Event<> onResized;

 private:
  Vec2 anchorMin_ = kCenter;
  Vec2 anchorMax_ = kCenter;
  Vec2 pivot_ = kCenter;
  Vec2 sizeDelta_{0};
  Rect rect_{};
  Vec2 anchorPoint_{0};  // In the parent's space.
  Ref<Node> parent_;     // The one that anchorPoint_ was worked out in.
};

// A component that works on its node's rectangle.
class UiComponent : public Component {
 public:
  UiRect& rect() const {
    if (!rect_) rect_ = UiRect::Of(node());
    return *rect_;
  }

 private:
  mutable Ref<UiRect> rect_;
};

}  // namespace bawl
