// Numbers that a scene shows the outside by name while it lives, such as a game's phase or score, so that a scripted
// run can wait for them instead of for time. Nothing in the game reads them.
//
//   Gauges::Publish(*this, "boatScore", [this] { return double(score); });
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/run_state.h"
#include "engine/scene/object.h"

namespace bawl {

class Gauges {
 public:
  using Reading = std::function<double()>;

  // Until the owner dies; a later owner of the same name takes it over.
  static void Publish(const Object& owner, std::string name, Reading read);
  // Nothing while no living owner publishes the name.
  static std::optional<double> Read(std::string_view name);

 private:
  struct Gauge {
    Life owner;
    Reading read;
  };
  static inline RunState<std::map<std::string, Gauge, std::less<>>> gauges;
};

}  // namespace bawl
