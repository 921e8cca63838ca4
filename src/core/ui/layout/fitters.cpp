/*
 * Fits elements to one another: grid cells to a width, an aspect ratio to a sprite, a parent to
 * its child, and frames to a label or a list. The first three act on waking, activation or a
 * resize, while the last two recompute their size in each Arrange().
 */
#include "core/ui/layout/fitters.h"

#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "platform/log.h"

namespace bawl {

void GridLayoutResizeCP::WhenWoken() {
  if (!rt) rt = rect();
  if (!layout) layout = node().Get<GridLayout>();
  ra = cellSize.x / cellSize.y;
  log::Info("GridLayoutResize {} {} {}", cellSize.x, cellSize.y, ra);
  UpdateSize();
}

void GridLayoutResizeCP::UpdateSize() {
  // Each column counts a gap of its own: 400 across 4 columns with gaps of 10 gives cells 90 wide.
  const float width = rt->size().x / cols - layout->spacing.x;
  layout->cellSize = {width, width / ra};
  layout->rect().RequestLayout();
  if (resizeWidthChildren) {
    const Vec2 needed =
        (layout->cellSize + layout->spacing) * static_cast<float>(node().ChildCount()) / Vec2(rows, cols);
    rt->SetSize({horizontal ? needed.x : rt->size().x, vertical ? needed.y : rt->size().y});
  }
  finished = true;
}

void MatchApectRatioFitterToUIImage::WhenWoken() {
  if (!targetImage) targetImage = node().Get<UiImage>();
  if (!fitter) fitter = node().Get<AspectFitter>();
}

void MatchApectRatioFitterToUIImage::Adjust() {
  // Without a sprite the fitter keeps its ratio.
  if (!targetImage || !targetImage->sprite()) return;
  const Vec2 size = targetImage->sprite()->size;
  fitter->SetAspectRatio(size.x / size.y);
}

void DynamicTextBehavior::ResizeParent() {
  const Vec2 wanted = rect().sizeDelta() + 2.0f * Vec2(HorizontalMargin, VerticalMargin);
  const Vec2 present = parentRect().sizeDelta();
  parentRect().SetSizeDelta({horizontal ? wanted.x : present.x, vertical ? wanted.y : present.y});
}

void WidthForLabel::Arrange() {
  // Never below width, since std::clamp needs its lower bound to be no greater than its upper one.
  const float widest = std::max(width, node().parent()->Require<UiRect>().size().x + 2 * overhang);
  const float wanted = std::clamp(label->Measure().x + padding, width, widest);
  if (std::abs(wanted - rect().size().x) > 0.5f) rect().SetSize({wanted, rect().size().y});
}

void ShortListFitter::Arrange() {
  const Node* parent = node().parent();
  const Node* view = cells ? cells->node().parent() : nullptr;
  if (!parent || !view || !parent->Get<UiRect>() || !view->Get<UiRect>()) return;
  // Kept from the first pass that gets this far. Later passes start from it, so a shortened frame
  // can grow again.
  if (!room_) room_ = rect().placement();

  const float most = parent->Get<UiRect>()->size().y + room_->size.y;
  // What the frame adds around the scroll view.
  const float rim = rect().size().y - view->Get<UiRect>()->size().y;
  const auto shown = std::ranges::count_if(cells->node().Children(), [](const Node& cell) { return cell.IsActive(); });
  const float across = cells->cellSize.x + cells->spacing.x;
  const int perRow = std::max(
      1, static_cast<int>((view->Get<UiRect>()->size().x - cells->padding.Total().x + cells->spacing.x + 1) / across));
  // Rounds up: 7 cells at 3 per row need 3 rows.
  const int rows = std::max(leastRows, static_cast<int>((shown + perRow - 1) / perRow));
  const float wanted =
      rows * (cells->cellSize.y + cells->spacing.y) - cells->spacing.y + cells->padding.Total().y + rim;
  const float cut = most - std::min(most, wanted);
  if (std::abs(rect().size().y - (most - cut)) < 0.5f) return;

  Placement placed = *room_;
  placed.size.y -= cut;
  // Resizing happens about the pivot. With a pivot of 0.5, a cut of 100 would drop the top edge by
  // 50, so the frame moves up by 50.
  placed.position.y += cut * (1 - placed.pivot.y);
  rect().Place(placed);
}

}  // namespace bawl
