/*
 * Keeps a node's rectangle in step with its parent's. The setters end in moving the node or in
 * Refresh(), which finds the anchors' span in the parent, derives the size from it and hands a
 * changed rectangle down the tree.
 */
#include "engine/ui/ui_rect.h"

#include "engine/ui/canvas.h"

namespace bawl {

UiRect& UiRect::Of(Node& node) {
  UiRect* found = node.Get<UiRect>();
  return found ? *found : node.Add<UiRect>();
}

UiRect& UiRect::Place(const Placement& placement) {
  anchorMin_ = placement.anchorMin;
  anchorMax_ = placement.anchorMax;
  pivot_ = placement.pivot;
  sizeDelta_ = placement.size;
  // Refresh() has to come first: it works out the new anchorPoint_, which SetAnchoredPosition()
  // adds to the position.
  Refresh();
  SetAnchoredPosition(placement.position);
  return *this;
}

void UiRect::SetAnchoredPosition(Vec2 position) {
  const Vec3 local(anchorPoint_ + position, node().LocalPosition().z);
  if (local != node().LocalPosition()) node().SetLocalPosition(local);
}

void UiRect::SetSizeDelta(Vec2 delta) {
  if (std::exchange(sizeDelta_, delta) != delta) Refresh();
}

void UiRect::SetSize(Vec2 wanted) {
  // Rounding must not count as a change, or layouts would never settle.
  constexpr float kTolerance = 0.01f;
  // The span stays put, so only the difference goes into the delta: with a span of 100 and a delta
  // of 20, asking for 150 gives 20 + 150 - 120 = 50.
  if (glm::distance(wanted, size()) > kTolerance) SetSizeDelta(sizeDelta_ + wanted - size());
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) { Place({min, max, pivot_, anchoredPosition(), sizeDelta_}); }

Rect UiRect::WorldRect() const {
  const Bounds box = Bounds{Vec3(rect_.min, 0), Vec3(rect_.max, 0)}.Transformed(node().WorldMatrix());
  return {box.min, box.max};
}

void UiRect::Cover(const Rect& area) {
  SetSize(area.Size());
  SetAnchoredPosition(glm::mix(area.min, area.max, pivot_) - anchorPoint_);
}

void UiRect::Refresh() {
  Node* parent = node().parent();
  const UiRect* parentRect = parent->Get<UiRect>();
  const Rect outer = parentRect ? parentRect->rect_ : Rect{};
  const Rect span{glm::mix(outer.min, outer.max, anchorMin_), glm::mix(outer.min, outer.max, anchorMax_)};

  // It follows its anchors as they move, but whoever gave it a new parent has already chosen where it stands.
  const Vec2 position = anchoredPosition();
  const Vec2 anchorPoint = glm::mix(span.min, span.max, pivot_);
  const bool anchorsMoved = std::exchange(anchorPoint_, anchorPoint) != anchorPoint;
  // The exchange stands left of && so that the new parent is stored even when the anchors have not
  // moved.
  if (std::exchange(parent_, parent) == parent && anchorsMoved) SetAnchoredPosition(position);

  const Vec2 size = span.Size() + sizeDelta_;
  // With a width of 200 and a pivot of 0.25 it runs from -50 to 150.
  const Rect rect{-pivot_ * size, (1.0f - pivot_) * size};
  // An unchanged rectangle ends the walk here, so the children are visited only when their span
  // can have changed.
  if (std::exchange(rect_, rect) == rect) return;
  for (Node& child : node().Children()) {
    if (UiRect* childRect = child.Get<UiRect>()) childRect->Refresh();
  }
  RequestLayout();
  onResized.Raise();
}

void UiRect::RequestLayout() const {
  if (Canvas* canvas = node().GetAbove<Canvas>()) canvas->RequestLayout();
}

}  // namespace bawl
