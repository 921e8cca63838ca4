// The kinds of event on the bus, by payload, and the raiser that goes with each.
#pragma once

#include <cstdint>
#include <string>

#include "engine/math.h"
#include "engine/scene/event.h"

namespace bawl {

// These are passed by reference, for which a declaration is enough; code that uses the object
// includes its full definition.
class Bubble;
class CakeElement;
class Node;

namespace Structs {
// With its underlying type fixed, an enum declared without its values is already complete and can
// be passed by value. The full definitions must name int32_t too.
enum class Activities : int32_t;
enum class Babies : int32_t;
enum class VfxTypes : int32_t;
enum class Zones : int32_t;
}  // namespace Structs

// Counting from 1 leaves 0 as none of the four, so a zero-initialised value names no orientation;
// LandscapeRight is 4.
enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

struct TopicTypes {
  using ActionEvent = Event<>;
  using ActionEventBool = Event<bool>;
  using ActionEventInt = Event<int>;
  using ActionEventFloat = Event<float>;
  using ActionEventString = Event<const std::string&>;
  using ActionEventStringInt = Event<const std::string&, int>;
  using ActionEventStringString = Event<const std::string&, const std::string&>;
  using ActionEventBoolInt = Event<bool, int>;
  using ActionEventVector2 = Event<Vec2>;
  using ActionEventScreenOrientation = Event<ScreenOrientation>;
  using ActionEventRay = Event<const Ray&>;
  using ActionEventGo = Event<Node&>;
  using ActionEventStringVe = Event<const std::string&, Vec3>;
  using ActionEventCakeElement = Event<CakeElement&>;
  using ActionVecQuaTrans = Event<Vec3, Quat, Node&>;
  using ActionGo2Bool = Event<Node&, bool, bool>;
  using ActionEventZoneAct = Event<Structs::Zones, Structs::Activities>;
  using ActionEventZone2Act = Event<Structs::Zones, Structs::Zones, Structs::Activities>;
  using ActionEventVfx = Event<Structs::VfxTypes>;
  using ActionEventBaby = Event<Structs::Babies>;
  using ActionEventBubble = Event<Bubble&>;

  // Called like a function, it raises its event.
  template <auto& event>
  struct Raiser {
    // The call operator is const because the raisers are constexpr objects. The event is part of
    // the raiser's type, so a raiser stores nothing.
    template <class... Payload>
    void operator()(Payload&&... payload) const {
      // Forwarding keeps a Node or Bubble argument an lvalue, so it can bind to the event's
      // reference and listeners get the caller's object.
      event.Raise(std::forward<Payload>(payload)...);
    }
  };
};

}  // namespace bawl
