#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/player/item_records.h"
#include "app/player/user_manager.h"
#include "home/records/baby_info.h"
#include "home/records/pet_manager.h"

namespace bawl {

// The save: one JSON object whose keys are these fields' names. Enumerations are stored as their values.
struct PlayerData : ItemRecords {
  static constexpr std::string_view kNeverRun = "0.0.0";

  std::string ToJson() const;
  // Nothing if the text is not a JSON object. A value that is missing or of the wrong type is taken from `defaults`, as
  // is each missing field of a doll, pet or item; one that `defaults` has no record of is dropped.
  static std::optional<PlayerData> FromJson(std::string_view text, const PlayerData& defaults);

  std::string lastTime;
  std::string lastTaskCheckLocalTime;
  bool acceptedTerms = false;
  bool tutorialDone = false;
  bool tutorialPhotoDone = false;
  int version = 0;
  int lastWorld = 0;  // Always 0: the last world has a preference of its own.
  int money = 0;
  int glowdrops = 0;
  int goldenPacifiers = 0;
  Structs::RateUsStates rateUsState{};
  bool playerLikeGame = false;
  int happinessAmount = 0;
  std::vector<BabyInfo> babies;
  std::vector<PetManager::PetInfo> pets;
  std::vector<UserManager::ChildInfo> children;
  std::string email;
  int selectedChild = 0;
  std::string lastAppVersion{kNeverRun};
  std::string taskDataJson;
};

}  // namespace bawl
