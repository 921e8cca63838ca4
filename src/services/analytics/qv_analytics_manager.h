#pragma once

#include <filesystem>
#include <optional>

#include "app/data/structs.h"
#include "core/run_state.h"
#include "services/analytics/analytics_client.h"

namespace bawl {

class AnalyticsEvent;

// The one road by which events reach the analytics client. It queues, filters and keeps nothing.
class QVAnalyticsManager {
 public:
#ifdef NDEBUG
  static constexpr bool kIsDevelopmentBuild = false;
#else
  static constexpr bool kIsDevelopmentBuild = true;
#endif

  // Gives the run its client, which writes into `folder`. Events logged before this go nowhere.
  static void Attach(const std::filesystem::path& folder, bool developmentBuild = kIsDevelopmentBuild);
  // Made, and set up, when first asked for.
  static QVAnalyticsManager& Instance();

  // Switches collection on, except in a development build.
  void Setup();
  void LogEvent(const AnalyticsEvent& event);
  // Call it after a need has changed. Reports a need that has just become full, and then a doll whose needs all are.
  void TryLogStatBarFilled(Structs::Babies baby, Structs::Stats stat, float previousValue, float currentValue);

 private:
  static RunState<std::optional<QVAnalyticsManager>> instance;
  static inline RunState<std::optional<AnalyticsClient>> client;
  static inline RunState<bool> development;
};

}  // namespace bawl
