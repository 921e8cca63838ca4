// The director of an island. When its scene becomes active it colours the world, readies the houses, lets the needs
// fall for the time away and reports the visit; a moment later it offers the daily tasks and a prompt.
#pragma once

#include <vector>

#include "app/data/structs.h"
#include "core/run_state.h"
#include "engine/scene/component.h"

namespace bawl {

class BabyHouse;
class CinemaBuilding;

class WorldController : public Component {
 public:
  // Its members' names go to analytics.
  enum class AccessMethod { app_open, arrow, map, panel_news };

  // What is remembered from island to island.
  static inline RunState<int> currentWorld;              // 0 before the first.
  static inline RunState<double> currentWorldEntryTime;  // Real seconds since the start.
  static inline RunState<AccessMethod> latestAccessMethod;
  static inline RunState<bool> playerInteractedSinceEntry;
  static inline RunState<bool> playerWatchedAdSinceEntry;
  static inline RunState<bool> comingFromNewIslandPopup;
  static inline RunState<bool> panelNewsIsOpen;
  static inline RunState<bool> shouldOpenTasks{true};

  Structs::Worlds world{};
  Ref<CinemaBuilding> cinemaBuilding;
  std::vector<Ref<BabyHouse>> babyHouses;

  static void OnAdClosed() { playerWatchedAdSinceEntry = true; }

  void Setup();
  // The wind of the snowy island, which blows until the island is left.
  static void StartBlizzard();

 private:
  void WhenActivated() override { Setup(); }
  void WhenDeactivated() override;
  void ReportArrival() const;
  Task<> OfferTasks();
  Task<> OfferPrompt();
};

}  // namespace bawl
