// Components that size or place rectangles. The canvas runs them, before drawing, only when a size, a text or the tree
// under it has changed; after changing a setting of one that is already showing, call rect().RequestLayout().
#pragma once

#include "engine/ui/scroll_view.h"

namespace bawl {

class Layout : public UiComponent {
 public:
  virtual void Arrange() = 0;
};

// A layout of its node's active children.
class LayoutGroup : public Layout {
 public:
  Padding padding;
  // Where the children gather when they leave room.
  Vec2 alignment = kCenter;
  // Makes its own rectangle as long as the children need, as the content of a scroll view must be.
  bool fitContent = false;

 protected:
  std::vector<UiRect*> Children() const;
  // Where a block of that size goes, by the padding and alignment.
  Rect BlockOf(Vec2 size) const;
  // Makes its length along an axis that of such a block with the padding, if fitContent is set.
  void FitTo(Vec2 block, int axis);
};

// A row from left to right, or a column from top to bottom. The children keep their sizes.
class StackLayout : public LayoutGroup {
 public:
  Direction direction = Direction::Horizontal;
  float spacing = 0;

  void Arrange() override;
};

// Cells of one size, from the top left.
class GridLayout : public LayoutGroup {
 public:
  Vec2 cellSize{100};
  Vec2 spacing{0};
  // Horizontal fills a row and then starts the next; Vertical does so with columns.
  Direction startAxis = Direction::Horizontal;
  // Cells in each such row or column; 0 for as many as fit.
  int lineLength = 0;

  void Arrange() override;
};

// Keeps its rectangle at a ratio of width to height.
class AspectFitter : public Layout {
 public:
  enum class Mode { FitInParent, EnvelopeParent, WidthControlsHeight, HeightControlsWidth };

  explicit AspectFitter(Mode mode = Mode::FitInParent, float aspectRatio = 1) : mode(mode), aspectRatio_(aspectRatio) {}

  Mode mode;
  float aspectRatio() const { return aspectRatio_; }
  void SetAspectRatio(float ratio);

  void Arrange() override;

 private:
  float aspectRatio_;
};

// Makes its rectangle as big as the Label on its node needs; a Vertical one changes only the height.
class TextFitter : public Layout {
 public:
  explicit TextFitter(Direction direction) : direction(direction) {}

  Direction direction;
  // The text wraps rather than grow wider than this.
  float maxWidth = kInfinity;

  void Arrange() override;
};

}  // namespace bawl
