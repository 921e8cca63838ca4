// Moves a container's anchors clear of the screen's notch, whichever way the device is held.
#pragma once

#include "engine/ui/ui_rect.h"

namespace bawl {

enum class ScreenOrientation;

class ContainerFixRatio : public UiComponent {
 public:
  // The edge of the screen that the container hugs.
  enum class AnchorType { Top, Bottom, Right, Left };
  // Which of its own two edges move.
  enum class AnchorChange { OnlyNearNotch, OnlyFarNotch, Both };

  AnchorType anchorType = AnchorType::Top;
  AnchorChange anchorChange = AnchorChange::OnlyNearNotch;

  void ChangeContainer(ScreenOrientation orientation);

 protected:
  void WhenWoken() override;
  void WhenActivated() override;

 private:
  void Refit();

  Rect designed;  // Its anchors as they were when it woke; not in pixels, since the window may be resized.
};

}  // namespace bawl
