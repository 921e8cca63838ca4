// Small components that size one element after another.
#pragma once

#include <optional>

#include "engine/ui/layout.h"

namespace bawl {

class Label;
class UiImage;

// Sizes a grid's cells, once on waking, so that `cols` of them span its width in the proportions of `cellSize`.
class GridLayoutResizeCP : public UiComponent {
 public:
  int rows = 1;
  int cols = 1;
  // Also makes the grid as high (`vertical`) or as wide (`horizontal`) as its children need.
  bool resizeWidthChildren = false;
  bool vertical = false;
  bool horizontal = false;
  bool finished = false;
  // Its own node's, if left empty.
  Ref<UiRect> rt;
  Ref<GridLayout> layout;
  Vec2 cellSize{100};

  void UpdateSize();

 protected:
  void WhenWoken() override;

 private:
  float ra = 1;
};

// Gives an AspectFitter the proportions of an image's sprite, each time it becomes active.
class MatchApectRatioFitterToUIImage : public Component {
 public:
  // Its own node's, if left empty.
  Ref<UiImage> targetImage;
  Ref<AspectFitter> fitter;

  void Adjust();

 protected:
  void WhenWoken() override;
  void WhenActivated() override { Adjust(); }
};

// Keeps the parent as big as this rectangle with a margin, as a plate behind a text that grows.
class DynamicTextBehavior : public UiComponent {
 public:
  int HorizontalMargin = 0;
  int VerticalMargin = 0;
  bool vertical = true;
  bool horizontal = true;

  UiRect& parentRect() const { return node().parent()->Require<UiRect>(); }

 protected:
  void WhenWoken() override { Listen(rect().onResized, &DynamicTextBehavior::ResizeParent); }

 private:
  void ResizeParent();
};

// Widens its rectangle so that a label on one line inside it keeps its full size: from `width` up to its parent's
// width and `overhang` on either side. Past that the label shrinks, as it would anyway.
class WidthForLabel : public Layout {
 public:
  Ref<Label> label;
  float width = 0;
  // What the label leaves free across the rectangle.
  float padding = 0;
  float overhang = 0;

  void Arrange() override;
};

// Shortens a frame round a vertical scrolling grid to the rows that the grid's shown cells fill, keeping the frame's
// top edge where it is: a short list then sits in a window of its own size rather than at the top of an empty one. A
// long list takes all the room that the frame was placed in, and scrolls. The grid's scroll view is the cells' parent.
class ShortListFitter : public Layout {
 public:
  Ref<GridLayout> cells;
  int leastRows = 1;

  void Arrange() override;

 private:
  std::optional<Placement> room_;  // As it was placed.
};

}  // namespace bawl
