/*
 * Turns the platform's raw events into the touches, pointer and typing of one frame. BeginFrame
 * ages last frame's touches, queues the new touch events and applies them until one has to wait;
 * the pointer is then worked out from the touches. Events left in the queue go first in the next
 * frame.
 */
#include "engine/input/input.h"

namespace bawl {

using platform::KeyInput;
using platform::TextInput;
using platform::TouchInput;

// There is no need to look at `down`, as releases never get into `typing`.
bool Input::KeyWentDown(std::string_view name) const {
  return std::ranges::any_of(typing, [name](const platform::InputEvent& event) {
    const auto* key = std::get_if<KeyInput>(&event);
    return key && key->name == name;
  });
}

void Input::BeginFrame(std::vector<platform::InputEvent> events) {
  typing.clear();
  // A lifted finger was kept for one frame so that it could be seen, and goes now.
  std::erase_if(touches, [](const Touch& touch) { return touch.IsOver(); });
  for (Touch& touch : touches) {
    touch.phase = TouchPhase::Stationary;
    touch.deltaPosition = Vec2(0);
  }
  for (platform::InputEvent& event : events) {
    const auto* key = std::get_if<KeyInput>(&event);
    if (const auto* touch = std::get_if<TouchInput>(&event)) pending.push_back(*touch);
    if ((key && key->down) || std::holds_alternative<TextInput>(event)) typing.push_back(std::move(event));
  }
  while (!pending.empty() && Apply(pending.front())) pending.pop_front();
  UpdatePointer();
}

bool Input::Apply(const TouchInput& event) {
  const auto touch = std::ranges::find(touches, event.finger, &Touch::fingerId);
  if (touch == touches.end()) {
    // A move or lift of an unknown finger is used up without effect; if it waited, it would block
    // the queue for good.
    if (event.phase == TouchInput::Phase::Down) touches.push_back({event.finger, event.position});
    return true;
  }
  // With down and up in one batch, the touch begins now and the up waits. Whatever is queued
  // behind it waits too, other fingers included, which keeps the order of events.
  if (touch->phase == TouchPhase::Began || touch->IsOver()) return false;
  if (event.phase == TouchInput::Phase::Down) {
    // Its lifting was lost. End the old touch now; the new one begins next frame.
    touch->phase = TouchPhase::Canceled;
    return false;
  }
  // A drag's last position must be seen as a move before the finger lifts there.
  if (event.phase != TouchInput::Phase::Move && touch->phase == TouchPhase::Moved) return false;
  // Several moves in one frame add up: from 10 to 14 to 20 gives a delta of 10.
  touch->deltaPosition += event.position - touch->position;
  touch->position = event.position;
  touch->phase = event.phase == TouchInput::Phase::Move ? TouchPhase::Moved
                 : event.phase == TouchInput::Phase::Up ? TouchPhase::Ended
                                                        : TouchPhase::Canceled;
  return true;
}

void Input::UpdatePointer() {
  // A held pointer sticks to its finger. Otherwise only a touch that begins in this frame will do,
  // so a second finger that stays down does not take over when the main one lifts.
  const auto touch = mainPointer.held ? std::ranges::find(touches, mainPointer.fingerId, &Touch::fingerId)
                                      : std::ranges::find(touches, TouchPhase::Began, &Touch::phase);
  if (touch == touches.end()) {
    mainPointer = {.position = mainPointer.position};
    return;
  }
  mainPointer = {touch->fingerId, touch->position, touch->phase == TouchPhase::Began, !touch->IsOver(),
                 touch->IsOver()};
}

}  // namespace bawl
