/*
 * Passes events to the analytics client and decides when a filled need is worth reporting. Attach
 * supplies the client and the build flag, and the first Instance() after it runs Setup, which
 * applies the flag. Without a client, events are dropped silently.
 */
#include "services/analytics/qv_analytics_manager.h"

#include "app/player/player_manager.h"
#include "services/analytics/analytics_events.h"

namespace bawl {

RunState<std::optional<QVAnalyticsManager>> QVAnalyticsManager::instance;

void QVAnalyticsManager::Attach(const std::filesystem::path& folder, bool developmentBuild) {
  client->emplace(folder / "analytics.jsonl");
  development = developmentBuild;
  // Discards the old manager so that the next Instance() runs Setup again, this time on the new
  // client.
  instance->reset();
}

QVAnalyticsManager& QVAnalyticsManager::Instance() {
  if (!*instance) instance->emplace().Setup();
  return **instance;
}

void QVAnalyticsManager::Setup() {
  if (*client) (*client)->SetCollectionEnabled(!development);
}

void QVAnalyticsManager::LogEvent(const AnalyticsEvent& event) {
  if (*client) (*client)->LogEvent(event.Name, event.GetParameters());
}

void QVAnalyticsManager::TryLogStatBarFilled(Structs::Babies baby, Structs::Stats stat, float previousValue,
                                             float currentValue) {
  // Reports the crossing, not the state: a need that was already full, or is not full yet, sends
  // nothing.
  if (BabyInfo::IsFull(previousValue) || !BabyInfo::IsFull(currentValue)) return;
  LogEvent(FillSingleStatBarEvent(baby, stat));
  const BabyInfo* record = PlayerManager::instance->babyManager->GetBaby(baby);
  if (record && record->AreAllNeedsFull()) LogEvent(FillAllStatBarsEvent(baby));
}

}  // namespace bawl
