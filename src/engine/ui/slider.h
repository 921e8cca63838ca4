// A value from 0 to 1 that follows the finger along a horizontal track.
#pragma once

#include "engine/ui/pointer_handler.h"

namespace bawl {

class UiImage;

class Slider : public PointerHandler {
 public:
  Ref<UiImage> fill;   // Optional; its fill amount shows the value.
  Ref<UiRect> handle;  // Optional; it is anchored at the value.
  bool interactable = true;
  Event<float> onValueChanged;
  Event<> onGrabbed, onReleased;

  float value() const { return value_; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  bool IsHeld() const { return held_; }

  bool TakesDrags() const override { return true; }
  bool IsInteractable() const override { return interactable; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&) override { Release(); }

 protected:
  void WhenActivated() override { SetValueWithoutNotify(value_); }
  void WhenDeactivated() override { Release(); }

 private:
  void Release();

  float value_ = 0;
  bool held_ = false;
};

}  // namespace bawl
