// Follows every finger from going down to being lifted. A listener of OnBeganTouch finds the new finger's record in
// `touchEvents` and subscribes to what that finger does next.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/run_state.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace bawl {

struct InputHelper {
  static std::vector<Touch> GetTouches(const Input& input) { return {input.Touches().begin(), input.Touches().end()}; }
};

class TouchManager : public Component {
 public:
  using TouchEvent = Event<const Touch&>;

  static constexpr float shortTouchDistance = 100;  // Pixels.
  static constexpr float shortTouchTime = 1;

  struct TouchEvents {
    TouchEvent OnMovedTouch, OnStationaryTouch, OnEndedTouch, OnCanceledTouch, OnShortTouch;
    Vec2 beganPosition;
    double beganTime = 0;

    void FireEvent(const Touch& touch, double now);
    void ClearEvents();
  };

  static inline TouchEvent OnBeganTouch;
  static inline RunState<std::map<int, std::shared_ptr<TouchEvents>>> touchEvents;

 private:
  void WhenActivated() override;
  void OnUpdate();
  void Begin(const Touch& touch);
  static void OnTouchFinished(const Touch& touch);
};

}  // namespace bawl
