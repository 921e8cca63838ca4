// The plain controls. They have no look or sound of their own: the game's widgets add those.
#pragma once

#include "engine/ui/pointer_handler.h"

namespace bawl {

class Button : public PointerHandler {
 public:
  bool interactable = true;
  Event<> onClick;

  bool IsInteractable() const override { return interactable; }
  void OnPointerClick(const PointerEvent&) override {
    if (interactable) onClick.Raise();
  }
};

// Passes the raw touches of its node on as events.
class TouchArea : public PointerHandler {
 public:
  Event<const PointerEvent&> onDown, onUp, onDrag;

  bool TakesDrags() const override { return onDrag.HasSubscribers(); }
  void OnPointerDown(const PointerEvent& event) override { onDown.Raise(event); }
  void OnPointerUp(const PointerEvent& event) override { onUp.Raise(event); }
  void OnDrag(const PointerEvent& event) override { onDrag.Raise(event); }
};

// A switch that a click turns over.
class Toggle : public PointerHandler {
 public:
  bool interactable = true;
  Event<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on) {
    if (std::exchange(isOn_, on) != on) onValueChanged.Raise(on);
  }
  void SetIsOnWithoutNotify(bool on) { isOn_ = on; }

  bool IsInteractable() const override { return interactable; }
  void OnPointerClick(const PointerEvent&) override {
    if (interactable) SetIsOn(!isOn_);
  }

 private:
  bool isOn_ = false;
};

}  // namespace bawl
