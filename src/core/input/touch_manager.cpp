/*
 * Turns the frame's list of touches into events on one record per finger. On Began a record is
 * made and announced; later phases are raised on that record until Ended or Canceled, when it is
 * cleared and removed. The work runs on EventsManager::OnUpdate.
 */
#include "core/input/touch_manager.h"

#include "core/events/events_manager.h"
#include "engine/time.h"

namespace bawl {

void TouchManager::TouchEvents::FireEvent(const Touch& touch, double now) {
  switch (touch.phase) {
    case TouchPhase::Began:
      beganPosition = touch.position;
      beganTime = now;
      return;
    case TouchPhase::Moved:
      return OnMovedTouch.Raise(touch);
    case TouchPhase::Stationary:
      return OnStationaryTouch.Raise(touch);
    case TouchPhase::Canceled:
      return OnCanceledTouch.Raise(touch);
    case TouchPhase::Ended:
      // A tap must pass both limits: lifted 60 pixels away after 0.4 seconds it counts, after 1.5
      // seconds it doesn't. It is raised before OnEndedTouch, whose listener clears and erases the
      // record.
      if (glm::distance(beganPosition, touch.position) < shortTouchDistance && now < beganTime + shortTouchTime) {
        OnShortTouch.Raise(touch);
      }
      return OnEndedTouch.Raise(touch);
  }
}

void TouchManager::TouchEvents::ClearEvents() {
  for (TouchEvent* event : {&OnMovedTouch, &OnStationaryTouch, &OnEndedTouch, &OnCanceledTouch}) event->Clear();
}

void TouchManager::WhenActivated() { ListenWhileActive(EventsManager::OnUpdate, &TouchManager::OnUpdate); }

void TouchManager::OnUpdate() {
  for (const Touch& touch : InputHelper::GetTouches(input())) {
    if (touch.phase == TouchPhase::Began) Begin(touch);
    const auto found = touchEvents->find(touch.fingerId);
    // A copy of the pointer, because the finger's last event removes the record while it is still being raised.
    if (found != touchEvents->end()) std::shared_ptr(found->second)->FireEvent(touch, time().Now());
  }
}

void TouchManager::Begin(const Touch& touch) {
  const auto record = (*touchEvents)[touch.fingerId] = std::make_shared<TouchEvents>();
  // The record has to be in the map by now, because listeners look it up with at(), which throws
  // for a missing id.
  OnBeganTouch.Raise(touch);
  Listen(record->OnCanceledTouch, OnTouchFinished);
  Listen(record->OnEndedTouch, OnTouchFinished);
}

void TouchManager::OnTouchFinished(const Touch& touch) {
  touchEvents->at(touch.fingerId)->ClearEvents();
  touchEvents->erase(touch.fingerId);
}

}  // namespace bawl
