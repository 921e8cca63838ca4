/*
 * Collects an event's parameters as typed objects, converts them in the order they were added, and
 * passes the finished event to the manager's single instance for logging.
 */
#include "services/analytics/analytics_event.h"

#include <cmath>

#include "services/analytics/qv_analytics_manager.h"

namespace bawl {

// Builds a new list on each call and leaves the event unchanged.
std::vector<AnalyticsClient::Parameter> AnalyticsEvent::GetParameters() const {
  std::vector<AnalyticsClient::Parameter> converted;
  for (const auto& parameter : Parameters) converted.push_back(parameter->GetParameter());
  return converted;
}

void AnalyticsEvent::Log() const { QVAnalyticsManager::Instance().LogEvent(*this); }

void AnalyticsEvent::AddText(std::string_view name, std::string value) {
  Parameters.push_back(std::make_unique<AnalyticsDimensionStringParameter>(name, std::move(value)));
}

void AnalyticsEvent::AddCount(std::string_view name, int value) {
  Parameters.push_back(std::make_unique<AnalyticsDimensionIntParameter>(name, value));
}

void AnalyticsEvent::AddFlag(std::string_view name, bool value) {
  Parameters.push_back(std::make_unique<AnalyticsDimensionBoolParameter>(name, value));
}

void AnalyticsEvent::AddTime(std::string_view name, double seconds) {
  // Rounds in the current floating-point mode, by default half to even: 2.5 becomes 2 and 3.5
  // becomes 4.
  Parameters.push_back(std::make_unique<AnalyticsMetricIntParameter>(name, static_cast<int>(std::lrint(seconds))));
}

}  // namespace bawl
