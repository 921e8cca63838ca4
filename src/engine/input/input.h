// What the fingers and keys did in this frame.
//
// A finger changes state at most once a frame: a tap too quick for one frame is spread over two, so nobody misses it.
#pragma once

#include <deque>
#include <span>
#include <string>
#include <vector>

#include "engine/math.h"
#include "platform/input_event.h"

namespace bawl {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position;  // Pixels from the bottom left.
  Vec2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;

  bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

// The main finger: the one that went down while no other was the main one.
struct Pointer {
  int fingerId = 0;
  Vec2 position;  // Where it was last seen.
  bool wentDown = false;
  bool held = false;  // Also in the frame it went down.
  bool wentUp = false;
};

class Input {
 public:
  // Every finger that is down or was lifted in this frame, oldest first.
  std::span<const Touch> Touches() const { return touches; }
  const Pointer& pointer() const { return mainPointer; }
  // Keys are named in lower case: "space", "escape", "p".
  bool KeyWentDown(std::string_view name) const;
  // This frame's key presses and typed text, in order.
  std::span<const platform::InputEvent> Typing() const { return typing; }

 private:
  friend class Engine;

  void BeginFrame(std::vector<platform::InputEvent> events);
  // False when the event has to wait for the next frame.
  bool Apply(const platform::TouchInput& event);
  void UpdatePointer();

  std::deque<platform::TouchInput> pending;
  std::vector<Touch> touches;
  std::vector<platform::InputEvent> typing;
  Pointer mainPointer;
};

}  // namespace bawl
