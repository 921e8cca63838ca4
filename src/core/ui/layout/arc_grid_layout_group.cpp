/*
 * Lays children out in a grid, then turns and shifts each one by its place in the order to form
 * the fan. Arrange() may first resize the rectangle to its content, since flexible cell counts are
 * read from its size; it then sizes the children and places them. The setters only request a new
 * layout when a value really changes.
 */
#include "core/ui/layout/arc_grid_layout_group.h"

namespace bawl::UITools {
namespace {

constexpr float kSlack = 0.001f;

int LinesFor(int count, int perLine) { return count == 0 ? 0 : (count - 1) / perLine + 1; }

}  // namespace

// Neither count is ever below 1, because SetCellsAlongAxis() divides by them.
IVec2 ArcGridLayoutGroup::CellCounts() const {
  const int lines = std::max(1, LinesFor(std::ssize(Children()), m_ConstraintCount));
  if (m_Constraint == Constraint::FixedColumnCount) return {m_ConstraintCount, lines};
  if (m_Constraint == Constraint::FixedRowCount) return {lines, m_ConstraintCount};

  // One spacing is added because n cells have n - 1 gaps: with cells of 100 and gaps of 10, a
  // width of 320 gives 330 / 110 = 3. The slack keeps rounding from losing a cell that just fits.
  const Vec2 room = rect().size() - padding.Total() + m_Spacing + kSlack, step = m_CellSize + m_Spacing;
  const auto fitting = [&](int axis) {
    return step[axis] <= 0 ? std::numeric_limits<int>::max() : std::max(1, static_cast<int>(room[axis] / step[axis]));
  };
  return {fitting(0), fitting(1)};
}

Vec2 ArcGridLayoutGroup::SizeWith(int flexibleColumns) const {
  const int count = std::ssize(Children());
  IVec2 cells(flexibleColumns, LinesFor(count, CellCounts().x));
  if (m_Constraint == Constraint::FixedColumnCount) cells.x = m_ConstraintCount;
  if (m_Constraint == Constraint::FixedRowCount) cells = {LinesFor(count, m_ConstraintCount), m_ConstraintCount};
  return padding.Total() + Span(cells);
}

Vec2 ArcGridLayoutGroup::PreferredSize() const { return SizeWith(std::ceil(std::sqrt(Children().size()))); }

void ArcGridLayoutGroup::Arrange() {
  if (fitContent) rect().SetSize(PreferredSize());
  SetCellsAlongAxis(0);
  SetCellsAlongAxis(1);
}

void ArcGridLayoutGroup::SetCellsAlongAxis(int axis) {
  const std::vector<UiRect*> children = Children();
  if (axis == 0) {
    for (UiRect* child : children)
      child->Place({kTopLeft, kTopLeft, child->pivot(), child->anchoredPosition(), m_CellSize});
    return;
  }

  const int count = std::ssize(children);
  const int along = static_cast<int>(m_StartAxis), across = 1 - along;
  const IVec2 cells = CellCounts();
  IVec2 used;
  used[along] = std::min(cells[along], count);
  used[across] = std::min(cells[across], LinesFor(count, cells[along]));
  const Rect block = BlockOf(Span(used));
  const Vec2 step = m_CellSize + m_Spacing;
  const IVec2 mirrored(static_cast<int>(m_StartCorner) % 2, static_cast<int>(m_StartCorner) / 2);

  for (int i = 0; i < count; ++i) {
    IVec2 cell;
    cell[along] = i % cells[along];
    cell[across] = i / cells[along];
    // Turns a mirrored index into used - 1 - cell, so column 0 of 3 becomes 2.
    cell += mirrored * (used - 1 - 2 * cell);
    Vec2 offset = Vec2(cell) * step;  // Rightwards and downwards.

    // A single child has no spread, and count - 1 would divide by zero.
    if (count > 1) {
      // Five children at 5 degrees run from -12.5 to 12.5, in steps of 6.25.
      const float degrees = anglePerChild * count * (static_cast<float>(i) / (count - 1) - 0.5f);
      const float sine = std::sin(glm::radians(degrees));
      children[i]->node().SetLocalEuler({0, 0, -degrees});
      offset += Vec2(-sine, sine * sine) * step * (node().ChildCount() / 2.0f);
    }
    const Vec2 min(block.min.x + offset.x, block.max.y - offset.y - m_CellSize.y);
    children[i]->Cover({min, min + m_CellSize});
  }
}

}  // namespace bawl::UITools
