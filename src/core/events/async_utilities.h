// Lets a task wait for an event, such as the child's choice in a popup. The wait begins when the task is awaited and
// ends within a frame of the event's next firing; an event that never fires keeps it waiting until its owner dies.
#pragma once

#include <optional>

#include "engine/routine/task.h"
#include "engine/scene/event.h"

namespace bawl::Quillon {

struct AsyncUtilities {
  // Of several firings in one frame, the last one's value.
  template <class T>
  static Task<T> AwaitEvent(Event<T>& event) {
    return AwaitValue<T>(Ref(event));
  }

  // With no value, or with several, which are not kept.
  template <class... Values>
    requires(sizeof...(Values) != 1)
  static Task<> AwaitEvent(Event<Values...>& event) {
    return AwaitFiring(Ref(event));
  }

 private:
  // These take a Ref, so that the wait outlives an event that is destroyed right after it fires.
  template <class T>
  static Task<T> AwaitValue(Ref<Event<T>> event) {
    const Object listener;
    std::optional<T> result;
    event->Subscribe(listener, [&result](T value) { result = value; });
    co_await Until([&result] { return result.has_value(); });
    co_return *result;
  }

  template <class... Values>
  static Task<> AwaitFiring(Ref<Event<Values...>> event) {
    const Object listener;
    bool eventTriggered = false;
    event->Subscribe(listener, [&eventTriggered](Values...) { eventTriggered = true; });
    co_await Until([&eventTriggered] { return eventTriggered; });
  }
};

}  // namespace bawl::Quillon
