/*
 * Times and measures a finger's stroke between its start and its end, and raises a swipe on the
 * bus if it was quick and long enough.
 */
#include "core/input/swipe_listener.h"

#include "core/events/events_manager.h"
#include "core/input/touch_manager.h"
#include "engine/time.h"

namespace bawl {

void SwipeListener::WhenActivated() { ListenWhileActive(TouchManager::OnBeganTouch, &SwipeListener::OnBeganTouch); }

void SwipeListener::OnBeganTouch(const Touch& touch) {
  // TouchManager stores the finger's record before it raises OnBeganTouch, so at() finds it.
  Listen(TouchManager::touchEvents->at(touch.fingerId)->OnEndedTouch, &SwipeListener::OnEndTouch);
  _swiping = true;
  _swipingTimer = time().Now();
  _swipeStartPos = touch.position;
}

void SwipeListener::OnEndTouch(const Touch& touch) {
  if (!std::exchange(_swiping, false) || time().Now() - _swipingTimer > swipeDuration) return;
  const Vec2 stroke = touch.position - _swipeStartPos;
  if (glm::length(stroke) <= swipeThreshold) return;
  const Vec2 extent = glm::abs(stroke);
  // The longer axis decides; a stroke of (80, 80) is a tie and raises nothing.
  if (extent.y > extent.x) stroke.y > 0 ? EventsManager::CastSwipeDown() : EventsManager::CastSwipeUp();
  if (extent.x > extent.y) stroke.x > 0 ? EventsManager::CastSwipeLeft() : EventsManager::CastSwipeRight();
}

}  // namespace bawl
