#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "services/analytics/analytics_parameter.h"

namespace bawl {

// Something that happened in play, with its parameters in the order they are sent. Each kind is a class of its own in
// analytics_events.h, built where it happens and sent at once: `HouseEnteredEvent(baby).Log();`.
class AnalyticsEvent {
 public:
  std::vector<AnalyticsClient::Parameter> GetParameters() const;
  void Log() const;

  std::string Name;
  std::vector<std::unique_ptr<AnalyticsParameter>> Parameters;

 protected:
  explicit AnalyticsEvent(std::string_view name) : Name(name) {}

  void AddText(std::string_view name, std::string value);
  void AddCount(std::string_view name, int value);
  void AddFlag(std::string_view name, bool value);
  // As whole seconds; a half goes to the even neighbour.
  void AddTime(std::string_view name, double seconds);
};

}  // namespace bawl
