/*
 * Presses and drags both end in SetValue, which clamps the value, moves the fill and handle, and
 * raises onValueChanged only when the clamped value differs.
 */
#include "engine/ui/slider.h"

#include "engine/ui/ui_image.h"

namespace bawl {

void Slider::SetValue(float value) {
  const float before = value_;
  SetValueWithoutNotify(value);
  if (value_ != before) onValueChanged.Raise(value_);
}

void Slider::SetValueWithoutNotify(float value) {
  value_ = Clamp01(value);
  if (fill) fill->SetFillAmount(value_);
  if (handle) handle->SetAnchors({value_, 0.5f}, {value_, 0.5f});
}

void Slider::OnPointerDown(const PointerEvent& event) {
  if (!interactable) return;
  held_ = true;
  onGrabbed.Raise();
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  const Rect& track = rect().rect();
  // Drags are ignored after a refused press or a release.
  if (held_) SetValue((ToLocal(event.position).x - track.min.x) / track.Size().x);
}

void Slider::Release() {
  // Cleared before raising, so each grab is released once.
  if (std::exchange(held_, false)) onReleased.Raise();
}

}  // namespace bawl
