// Turns one quick stroke into a swipe on the bus. The swipes are named for where the view goes, which is opposite to
// the finger: a stroke from right to left is OnSwipeRight, and turns to the next page.
#pragma once

#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace bawl {

class SwipeListener : public Component {
 public:
  float swipeDuration = 0.8f;  // The longest stroke that counts; small hands are slow.
  float swipeThreshold = 60;   // Pixels.

 private:
  void WhenActivated() override;
  void OnBeganTouch(const Touch& touch);
  void OnEndTouch(const Touch& touch);

  bool _swiping = false;
  double _swipingTimer = 0;
  Vec2 _swipeStartPos;
};

}  // namespace bawl
