// Lets a component follow the doll on and off one activity point.
#pragma once

#include "app/data/structs.h"
#include "core/events/events_manager.h"
#include "engine/scene/component.h"

namespace bawl {

struct ActivityPoint {
  Structs::Zones zone;
  Structs::Activities activity;

  // Calls the handler, while the listener is active, whenever that event is about this point.
  template <class Handler>
  void Listen(Component& listener, EventsManager::ActionEventZoneAct& event, Handler handler) const {
    listener.ListenWhileActive(event, [point = *this, handler](Structs::Zones zone, Structs::Activities activity) {
      if (zone == point.zone && activity == point.activity) handler();
    });
  }
};

inline constexpr ActivityPoint kFoodPoint{Structs::Zones::Room, Structs::Activities::Food};
inline constexpr ActivityPoint kWardrobePoint{Structs::Zones::Room, Structs::Activities::Wardrobe};
inline constexpr ActivityPoint kBathPoint{Structs::Zones::Bathroom, Structs::Activities::Bath};
inline constexpr ActivityPoint kSleepPoint{Structs::Zones::Bedroom, Structs::Activities::Sleep};

}  // namespace bawl
