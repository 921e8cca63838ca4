// What tweens can drive in the interface: Tweens().To(AlphaOf(group), 0, 0.3f).
#pragma once

#include "engine/tween/tweener.h"
#include "engine/ui/ui_image.h"

namespace bawl {

// Reading takes the anchor point off and writing adds it back, so a tween's values stay relative
// to the anchors.
inline Property<Vec2> AnchoredPositionOf(UiRect& rect) {
  return PropertyOf(rect, &UiRect::anchoredPosition, &UiRect::SetAnchoredPosition);
}
inline Property<float> AnchoredXOf(UiRect& rect) { return Along(Axis::X, AnchoredPositionOf(rect)); }
inline Property<float> AnchoredYOf(UiRect& rect) { return Along(Axis::Y, AnchoredPositionOf(rect)); }
// Going through the setter makes each changed value refresh the rectangle and its children.
inline Property<Vec2> SizeDeltaOf(UiRect& rect) { return PropertyOf(rect, &UiRect::sizeDelta, &UiRect::SetSizeDelta); }
inline Property<float> AlphaOf(CanvasGroup& group) { return FieldOf(group, group.alpha); }
// This is the alpha inside the same color that ColorOf() drives, so two tweens running on both
// would overwrite each other.
inline Property<float> AlphaOf(Graphic& graphic) { return FieldOf(graphic, graphic.color.a); }
inline Property<Color> ColorOf(Graphic& graphic) { return FieldOf(graphic, graphic.color); }
inline Property<float> FillAmountOf(UiImage& image) {
  return PropertyOf(image, &UiImage::fillAmount, &UiImage::SetFillAmount);
}

}  // namespace bawl
