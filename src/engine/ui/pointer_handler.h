// A component that answers touches on its node's rectangle and on what lies under it in the tree.
//
// A touch goes to the nearest node whose handlers take presses, and also to the nearest whose handlers take drags. When
// those differ, as for a button in a list, a drag releases the press without a click. Touches go on in a pause.
#pragma once

#include "engine/ui/ui_rect.h"

namespace bawl {

struct PointerEvent {
  // In pixels.
  Vec2 position;
  Vec2 delta;
  Vec2 pressPosition;
};

class PointerHandler : public UiComponent {
 public:
  virtual bool TakesPresses() const { return true; }
  virtual bool TakesDrags() const { return false; }
  // False while it would ignore a touch, as a disabled button does.
  virtual bool IsInteractable() const { return true; }

  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}

 protected:
  // Where a pixel lies in this node's own space.
  Vec2 ToLocal(Vec2 pixel) const;
};

}  // namespace bawl
