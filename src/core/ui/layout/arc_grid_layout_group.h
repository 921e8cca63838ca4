// A grid that also fans its children out along an arc, like a hand of cards.
#pragma once

#include "engine/ui/layout.h"

namespace bawl::UITools {

class ArcGridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  float anglePerChild = 5;

  Corner startCorner() const { return m_StartCorner; }
  Axis startAxis() const { return m_StartAxis; }
  Vec2 cellSize() const { return m_CellSize; }
  Vec2 spacing() const { return m_Spacing; }
  Constraint constraint() const { return m_Constraint; }
  int constraintCount() const { return m_ConstraintCount; }
  void SetStartCorner(Corner corner) { Change(m_StartCorner, corner); }
  void SetStartAxis(Axis axis) { Change(m_StartAxis, axis); }
  void SetCellSize(Vec2 size) { Change(m_CellSize, size); }
  void SetSpacing(Vec2 gaps) { Change(m_Spacing, gaps); }
  void SetConstraint(Constraint rule) { Change(m_Constraint, rule); }
  void SetConstraintCount(int count) { Change(m_ConstraintCount, std::max(1, count)); }

  // With its padding. The height is that of the rows it needs at its present width.
  Vec2 MinimumSize() const { return SizeWith(1); }
  Vec2 PreferredSize() const;

  void Arrange() override;
  // Axis 0 sizes the children, and axis 1 places them.
  void SetCellsAlongAxis(int axis);

  static float Remap(float value, float from1, float to1, float from2, float to2) {
    return from2 + (value - from1) / (to1 - from1) * (to2 - from2);
  }

 private:
  template <class T>
  void Change(T& field, T value) {
    if (std::exchange(field, value) != value) rect().RequestLayout();
  }
  IVec2 CellCounts() const;
  Vec2 SizeWith(int flexibleColumns) const;
  Vec2 Span(IVec2 cells) const { return Vec2(cells) * (m_CellSize + m_Spacing) - m_Spacing; }

  Corner m_StartCorner = Corner::UpperLeft;
  Axis m_StartAxis = Axis::Horizontal;
  Vec2 m_CellSize{100};
  Vec2 m_Spacing{0};
  Constraint m_Constraint = Constraint::Flexible;
  int m_ConstraintCount = 2;
};

}  // namespace bawl::UITools
