// Aids for trying out touch handling; the game itself uses neither.
#pragma once

#include "core/input/touch_manager.h"
#include "platform/log.h"

namespace bawl {

// Builds a touch that no finger made.
struct TouchCreator {
  int fingerId = 0;
  Vec2 position, rawPosition, deltaPosition;
  float deltaTime = 0;
  int tapCount = 0;
  TouchPhase phase = TouchPhase::Began;

  Touch Create() const { return {fingerId, position, deltaPosition, phase}; }
};

// Logs where each tap was.
class ExampleTouchReader : public Component {
 public:
  void Setup() { Listen(TouchManager::OnBeganTouch, &ExampleTouchReader::Follow); }

 private:
  void Follow(const Touch& began) {
    Listen(TouchManager::touchEvents->at(began.fingerId)->OnShortTouch,
           [](const Touch& touch) { log::Info("({}, {})", touch.position.x, touch.position.y); });
  }
};

}  // namespace bawl
