/*
 * Sizes and places rectangles, either a node's children in a stack or grid or the node's own by
 * ratio or text. The groups measure their children as a block, let FitTo resize their own
 * rectangle, and only then align the block within it.
 */
#include "engine/ui/layout.h"

#include "engine/ui/label.h"

namespace bawl {
namespace {

constexpr float kSlack = 0.001f;

int AxisOf(Direction direction) { return direction == Direction::Horizontal ? 0 : 1; }

// The rectangle of that size whose top left corner is `offset` to the right of and below the block's.
Rect FromTopLeft(const Rect& block, Vec2 offset, Vec2 size) {
  // Offsets count downwards while y grows upwards, hence the subtraction from the top edge.
  const Vec2 min(block.min.x + offset.x, block.max.y - offset.y - size.y);
  return {min, min + size};
}

}  // namespace

std::vector<UiRect*> LayoutGroup::Children() const {
  std::vector<UiRect*> children;
  for (Node& child : node().Children()) {
    UiRect* childRect = child.IsActive() ? child.Get<UiRect>() : nullptr;
    if (childRect && !childRect->ignoreLayout) children.push_back(childRect);
  }
  return children;
}

Rect LayoutGroup::BlockOf(Vec2 size) const {
  const Rect room = padding.Inside(rect().rect());
  const Vec2 min = room.min + (room.Size() - size) * alignment;
  return {min, min + size};
}

void LayoutGroup::FitTo(Vec2 block, int axis) {
  if (!fitContent) return;
  Vec2 size = rect().size();
  // Only the given axis follows the content; the other keeps its size.
  size[axis] = (block + padding.Total())[axis];
  rect().SetSize(size);
}

void StackLayout::Arrange() {
  const int axis = AxisOf(direction), across = 1 - axis;
  const std::vector<UiRect*> children = Children();
  Vec2 total{0};
  for (const UiRect* child : children) {
    // No spacing follows the last child.
    total[axis] += child->size()[axis] + (child == children.back() ? 0 : spacing);
    total[across] = std::max(total[across], child->size()[across]);
  }
  FitTo(total, axis);

  const Rect block = BlockOf(total);
  // Alignment counts y from the bottom, but offsets count from the top, so y is flipped.
  const Vec2 shareBefore(alignment.x, 1 - alignment.y);
  Vec2 offset{0};
  for (UiRect* child : children) {
    offset[across] = ((total - child->size()) * shareBefore)[across];
    child->Cover(FromTopLeft(block, offset, child->size()));
    offset[axis] += child->size()[axis] + spacing;
  }
}

void GridLayout::Arrange() {
  const int axis = AxisOf(startAxis), across = 1 - axis;
  const std::vector<UiRect*> children = Children();
  const int count = static_cast<int>(children.size());
  const Vec2 step = glm::max(cellSize + spacing, 1.0f);
  // Spacing is added once because the last cell has none after it: 320 units with cells of 100 and
  // spacing of 10 give 330 / 110, so 3 cells. The slack keeps rounding from truncating an exact
  // fit to 2.
  const int fitting = static_cast<int>(((rect().size() - padding.Total() + spacing + kSlack) / step)[axis]);
  const int perLine = std::max(std::min(lineLength > 0 ? lineLength : fitting, count), 1);

  Vec2 cells;
  cells[axis] = perLine;
  // Rounds up: 7 children at 3 per line take 3 lines.
  cells[across] = (count + perLine - 1) / perLine;
  const Vec2 total = glm::max(cells * step - spacing, 0.0f);
  // Fits only across the lines, since the length along them decides how many cells each holds.
  FitTo(total, across);

  const Rect block = BlockOf(total);
  for (int i = 0; i < count; ++i) {
    Vec2 cell;
    cell[axis] = i % perLine;
    cell[across] = i / perLine;
    children[i]->Cover(FromTopLeft(block, cell * step, cellSize));
  }
}

void AspectFitter::SetAspectRatio(float ratio) {
  aspectRatio_ = ratio;
  rect().RequestLayout();
}

void AspectFitter::Arrange() {
  // Written this way round to turn away NaN as well as zero and negative ratios.
  if (!(aspectRatio_ > 0)) return;
  const bool byParent = mode == Mode::FitInParent || mode == Mode::EnvelopeParent;
  const Vec2 given = byParent ? UiRect::Of(*node().parent()).size() : rect().size();
  const bool tooWide = given.x > given.y * aspectRatio_;
  // In a 200x100 parent with ratio 1, FitInParent keeps the height and gives 100x100, while
  // EnvelopeParent keeps the width and gives 200x200.
  const bool keepWidth = byParent ? tooWide == (mode == Mode::EnvelopeParent) : mode == Mode::WidthControlsHeight;
  rect().SetSize(keepWidth ? Vec2(given.x, given.x / aspectRatio_) : Vec2(given.y * aspectRatio_, given.y));
}

void TextFitter::Arrange() {
  Label& label = node().Require<Label>();
  const Vec2 size = rect().size();
  // Horizontal takes both width and height from the text; otherwise the width stays and only the
  // height follows the wrapped text.
  rect().SetSize(direction == Direction::Horizontal ? label.Measure(maxWidth) : Vec2(size.x, label.Measure(size.x).y));
}

}  // namespace bawl
