/*
 * Builds rows, columns, grids and scrolling views by adding a layout or view component to a fresh
 * group. Stack and Cells set up the layouts. Scroller makes a masked window with a "Content"
 * child, which is what moves and where the caller's items belong. PageOf gives the placements that
 * match the content Pager makes.
 */
#include "scenes/widgets/lists.h"

namespace bawl::widgets {
namespace {

Node& Stack(Node& group, Direction direction, float spacing) {
  StackLayout& layout = group.Add<StackLayout>();
  layout.direction = direction;
  layout.spacing = spacing;
  return group;
}

GridLayout& Cells(Node& group, Vec2 cell, float spacing) {
  GridLayout& layout = group.Add<GridLayout>();
  layout.cellSize = cell;
  layout.spacing = Vec2(spacing);
  return layout;
}

// Serves both view types. The mask sits on the window and not on the content, so whatever scrolls
// out of the window is cut off.
template <class View>
View& Scroller(Node& window, const Placement& contentPlace) {
  window.Add<Mask>();
  View& view = window.Add<View>();
  view.content = UiRect::Of(Group(window, "Content", contentPlace));
  return view;
}

}  // namespace

Node& Row(Node& parent, std::string name, const Placement& place, float spacing) {
  return Stack(Group(parent, std::move(name), place), Direction::Horizontal, spacing);
}

Node& Column(Node& parent, std::string name, const Placement& place, float spacing) {
  return Stack(Group(parent, std::move(name), place), Direction::Vertical, spacing);
}

Node& Grid(Node& parent, std::string name, const Placement& place, Vec2 cell, int columns, float spacing) {
  GridLayout& layout = Cells(Group(parent, std::move(name), place), cell, spacing);
  // A fixed line length makes this grid keep its columns whatever its width; ScrollingGrid sets
  // none.
  layout.lineLength = columns;
  return layout.node();
}

ScrollView& ScrollingGrid(Node& parent, std::string name, const Placement& place, Direction direction, Vec2 cell,
                          float spacing) {
  const bool sideways = direction == Direction::Horizontal;
  // The content is stretched across the window but has no length of its own yet. The pivot on the
  // starting edge makes it grow away from there, to the right or downwards.
  const Placement edge = sideways ? Between(kBottomLeft, kTopLeft).PivotedAt(kMiddleLeft)
                                  : Between(kTopLeft, kTopRight).PivotedAt(kTopCenter);
  ScrollView& view = Scroller<ScrollView>(Group(parent, std::move(name), place), edge);
  view.direction = direction;
  GridLayout& layout = Cells(view.content->node(), cell, spacing);
  // Lines run across the scrolling direction. Scrolling sideways with cells of 150 and spacing 10,
  // a window 500 high fits 3 to a column (470), so the fourth cell starts the next column.
  layout.startAxis = sideways ? Direction::Vertical : Direction::Horizontal;
  layout.padding = sideways ? Padding{.left = spacing, .right = spacing} : Padding{.bottom = spacing, .top = spacing};
  // This gives the content its length, and so the view something to scroll.
  layout.fitContent = true;
  return view;
}

PagingView& Pager(Node& parent, std::string name, const Placement& place, int pageCount) {
  // The right anchor lies at pageCount window widths, so 3 pages make the content three windows
  // wide.
  return Scroller<PagingView>(Group(parent, std::move(name), place), Between(kBottomLeft, {pageCount, 1}));
}

// The index counts from 0, and pageCount must be at least 1 and the same as Pager was given.
// PageOf(1, 4) covers 0.25 to 0.5 of the content, which is one window's width.
Placement PageOf(int index, int pageCount) {
  const float share = 1.0f / pageCount;
  return Between({index * share, 0}, {(index + 1) * share, 1});
}

}  // namespace bawl::widgets
