#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace bawl {

struct PlayerData;

// Carries the player's state between the live managers and the one saved record.
class DataManager : public Component {
 public:
  using PlayerData = bawl::PlayerData;

  static constexpr std::string_view kSaveKey = "PLAYERDATA_JSON";
  // Where a save that does not parse is put, so that the next one does not destroy it.
  static constexpr std::string_view kUnreadableKey = "PLAYERDATA_JSON_UNREADABLE";

  // Writes nothing until the tutorial is done.
  void SaveData();
  // Merges the save into the managers, which must hold their defaults.
  void LoadData();

  PlayerData PlayerManagerToPlayerData() const;
  // The lists keep exactly the entries of the game's data, in its order. Saved values win, except that what is owned
  // by default stays owned and a value that makes no sense keeps its default.
  void PlayerDataToPlayerManager(const PlayerData& data);
};

}  // namespace bawl
