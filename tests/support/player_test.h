// A fixture with the player's managers in place and the tutorial behind, so that changes are saved.
#pragma once

#include <fstream>

#include "app/data/game_info_manager.h"
#include "app/player/player_manager.h"
#include "scenes/managers/player_managers.h"
#include "services/analytics/persistent_data_object.h"
#include "services/analytics/qv_analytics_manager.h"
#include "tests/support/engine_test.h"

namespace bawl {

class PlayerTest : public EngineTest {
 protected:
  PlayerTest() {
    Relaunch();
    player().TutorialDone();
  }

  // Closes the game and opens it again, as far as loading the player.
  void Relaunch() {
    Restart();
    QVAnalyticsManager::Attach(device.paths.data, false);
    AddPlayerManagers(*stage);
    PersistentDataObject::instance->InitParameters();
    player().Init();
    RunFrames();
  }

  static PlayerManager& player() { return *PlayerManager::instance; }
  static GameInfoManager& info() { return *GameInfoManager::Instance(); }
  static BabyInfo& doll(Structs::Babies baby = Structs::Babies::Pimbra) { return player().babyManager->RecordOf(baby); }

  // The lines of the analytics file since the last call.
  std::vector<std::string> TakeAnalytics() {
    const auto file = device.paths.data / "analytics.jsonl";
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::filesystem::remove(file);
    return lines;
  }
};

}  // namespace bawl
