// A fixture that has played the first run and stands on the first island.
#pragma once

#include "app/data/game_info_manager.h"
#include "app/player/player_manager.h"
#include "app/shell/game_manager.h"
#include "app/shell/menu_director.h"
#include "engine/text/utf8.h"
#include "platform/files.h"
#include "services/analytics/persistent_data_object.h"
#include "services/analytics/qv_analytics_manager.h"
#include "tests/support/play_test.h"

namespace bawl {

class IslandTest : public PlayTest {
 protected:
  explicit IslandTest(const play::SessionOptions& options = {}) : PlayTest(options) {
    // Attached before the first run is played, so that the analytics are in place for its events
    // too.
    QVAnalyticsManager::Attach(session.device.paths.data, false);
    Play("include first-run.play\ninclude parts/settle-on-island.play");
  }

  // Looked up at every call instead of being kept, so that after a restart the accessors give the
  // current instance.
  static MenuDirector& menu() { return *MenuDirector::instance; }
  static PlayerManager& player() { return *PlayerManager::instance; }

  // How many events have been logged whose name begins so.
  int CountEvents(const std::string& name) const {
    // A log that does not exist yet reads as empty and counts as zero events.
    std::istringstream log(platform::ReadFile(session.device.paths.data / "analytics.jsonl").value_or(""));
    int count = 0;
    // The opening quote ties the name to the start of a quoted string: "map" finds "map_open" but
    // not "open_map". Lines are counted, not matches, so a line adds one at most.
    for (std::string line; std::getline(log, line);) count += line.find('"' + name) != line.npos;
    return count;
  }

  // Makes these the game's only minigames.
  void OfferMinigames(std::initializer_list<Structs::MiniGames> games) {
    using enum Structs::Babies;
    using enum Structs::MiniGames;
    // A fixed host for each game lets a test know which doll it will meet, whatever the shipped
    // data says.
    const std::map<Structs::Babies, Structs::MiniGames> hosts{
        {Pimbra, Cake},  {Tusselle, MakeUp}, {Zibbet, Vet},    {Brimmory, Sculpture}, {Kivvia, Boat},
        {Yolpa, Garden}, {Wrenaby, Jewells}, {Selkwyn, Party}, {Ismerel, Mermaid}};
    GameInfoManager& info = *GameInfoManager::Instance();
    // Every doll is assigned anew, and one that is not in the table gets NoGame, so no pairing
    // from the shipped data is left.
    for (BabyData& doll : info.babies) doll.miniGame = hosts.contains(doll.babyName) ? hosts.at(doll.babyName) : NoGame;
    info.minigames.clear();
    for (const Structs::MiniGames game : games) {
      // The icon follows from the game's name: Cake gets "mg_cake".
      info.minigames.push_back(
          {.name = ToString(game), .minigame = game, .buttonIcon = "mg_" + utf8::ToLower(ToString(game))});
    }
  }
};

}  // namespace bawl
