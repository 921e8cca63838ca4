// What shape the screen has: tablet or phone, its notches, and which way up. A window can be resized at any time, so
// all of that is worked out again when it is, and announced with OnChangeResolution.
#pragma once

#include "core/events/topic_types.h"
#include "engine/scene/component.h"

namespace bawl {

class DeviceManager : public Component {
 public:
  static inline Ref<DeviceManager> instance;

  // The insets of the screen's two short edges, in pixels. Held in landscape, the top is on the left.
  int notchTop = 0;
  int notchBottom = 0;
  Vec2 currentResolution;
  ScreenOrientation currentOrientation = ScreenOrientation::LandscapeLeft;
  bool isIpad = false;  // The screen is tablet-shaped.
  float checkDelay = 0.5f;

  // What a canvas should match: 0, the width, on a tablet; 1, the height, on a phone.
  float GetCanvasScaler() const { return isIpad ? 0 : 1; }
  void CalculateResolution();
  void CheckForChange();

 private:
  void WhenWoken() override;
  void WhenActivated() override;
  void DoUpdate();
  void OnResize();
  ScreenOrientation Orientation() const;

  float checkTimer = 0;
};

}  // namespace bawl
