/*
 * Reads the game's main table file and answers lookups in it. ReadFields takes the tables one by
 * one, and ReadTable refuses a second record with the same id, so that a lookup by id has one
 * possible answer. CheckDolls then compares the tables with one another, which lets the rest of
 * the game follow a doll to its world, pet, minigame and costume. The pointers that lookups return
 * point into the tables and are not the caller's to free.
 */
#include "app/data/game_info_manager.h"

#include <fmt/format.h>

#include "app/data/data_reader.h"

namespace bawl {
namespace {

using Structs::Babies;

constexpr int kCommonHouse = 300;
constexpr int kBrimmoryHouse = 301;
constexpr int kKivviaHouse = 302;
constexpr int kMinutesInADay = 24 * 60;

template <class Record, class Member>
void ReadTable(DataReader& in, const char* key, std::vector<Record>& table, Member id) {
  in.Required(key, table);
  for (int i = 0; i < std::ssize(table); ++i) {
    // The search gives the first index with this id, so a later twin finds another index than its
    // own: with equal ids at 1 and 4, record 4 is the one reported.
    if (FindIndex(table, table[i].*id, id) != i) {
      in.Reject(fmt::format("{}[{}]", key, i), "expected only one record of " + ToString(table[i].*id));
    }
  }
}

template <class Record>
void ReadItems(DataReader& in, const char* key, std::vector<Record>& table) {
  ReadTable(in, key, table, &Record::item);
}

// Goes both ways: each doll's references must have records, and each doll that a world lists must
// have one too.
void CheckDolls(DataReader& in, const GameInfoManager& info) {
  for (int i = 0; i < std::ssize(info.babies); ++i) {
    const BabyData& baby = info.babies[i];
    const auto expect = [&](bool holds, const char* key, const char* what) {
      if (!holds) in.Reject(fmt::format("babies[{}].{}", i, key), fmt::format("expected {}", what));
    };
    std::ptrdiff_t homes = 0;
    for (const WorldData& world : info.worlds) homes += std::ranges::count(world.babies, baby.babyName);
    // The count covers repeats within one world as well, so a doll listed twice there gives 2 and
    // is refused. With none, GetWorld would return null.
    expect(homes == 1, "babyName", "a doll that exactly one world lists");
    expect(info.GetPet(baby.pet), "pet", "a pet that has a record");
    expect(baby.miniGame == Structs::MiniGames::NoGame || info.GetMinigame(baby.miniGame), "miniGame",
           "NoGame or a minigame that has a record");
    expect(info.GetCostume(baby.costumeBase), "costumeBase", "a costume that has a record");
  }
  for (int i = 0; i < std::ssize(info.worlds); ++i) {
    for (Babies baby : info.worlds[i].babies) {
      if (!info.GetBaby(baby)) in.Reject(fmt::format("worlds[{}].babies", i), "expected a record of " + ToString(baby));
    }
  }
}

}  // namespace

// Null if the doll has no record, and otherwise whatever its pet's lookup gives.
const PetData* GameInfoManager::GetPet(Babies baby) const {
  const BabyData* owner = GetBaby(baby);
  return owner ? GetPet(owner->pet) : nullptr;
}

const MinigameData* GameInfoManager::GetMinigame(Structs::MiniGames game) const {
  return FindRecord(minigames, game, &MinigameData::minigame);
}

// The id is the position in the minigames list, so reordering that table changes what an id means.
// Outside the list the answer is null, whereas the ByIndex getters throw.
const MinigameData* GameInfoManager::GetMinigame(int id) const {
  return id >= 0 && id < std::ssize(minigames) ? &minigames[id] : nullptr;
}

const WorldData* GameInfoManager::GetWorld(Babies baby) const {
  // The function stands in for a member: it yields whether the world lists the doll, and the
  // search looks for the first true.
  return FindRecord(worlds, true, [&](const WorldData& world) { return std::ranges::count(world.babies, baby) > 0; });
}

Structs::Worlds GameInfoManager::GetWorldByBaby(Babies baby) const {
  const WorldData* home = GetWorld(baby);
  return home ? home->world : Structs::Worlds::WorldParvenne;
}

int GameInfoManager::GetHouseSceneIndex(Babies baby) const {
  // Comes first, so that even the dolls with a house of their own get -1 when no world lists them.
  if (!GetWorld(baby)) return -1;
  if (baby == Babies::Brimmory) return kBrimmoryHouse;
  return baby == Babies::Kivvia ? kKivviaHouse : kCommonHouse;
}

void ReadFields(DataReader& in, GameInfoManager& info) {
  in.Required("version", info.version);
  ReadTable(in, "worlds", info.worlds, &WorldData::world);

  in.InRange("initStatValue", info.initStatValue, 0, 1);
  in.InRange("minSymptomStatValue", info.minSymptomStatValue, 0, 1);
  in.InRange("hungryPercentLostPerMin", info.hungryPercentLostPerMin, 0, 1);
  in.InRange("dirtyPercentLostPerMin", info.dirtyPercentLostPerMin, 0, 1);
  in.InRange("sleepPercentLostPerMin", info.sleepPercentLostPerMin, 0, 1);
  in.InRange("boringPercentLostPerMin", info.boringPercentLostPerMin, 0, 1);
  in.InRange("dirtyPercentGainPercent", info.dirtyPercentGainPercent, 0, 1);
  in.InRange("sleepPercentGainPercent", info.sleepPercentGainPercent, 0, 1);
  in.InRange("boringPercentGainPercent", info.boringPercentGainPercent, 0, 1);
  // The upper limit is one day, 24 * 60 = 1440 minutes.
  in.InRange("fullStatsBlockTime", info.fullStatsBlockTime, 0, kMinutesInADay);

  ReadTable(in, "babies", info.babies, &BabyData::babyName);
  ReadTable(in, "pets", info.pets, &PetData::petName);
  ReadTable(in, "minigames", info.minigames, &MinigameData::minigame);
  ReadItems(in, "foods", info.foods);
  ReadItems(in, "decorations", info.decorations);
  ReadItems(in, "costumes", info.costumes);
  ReadItems(in, "bodies", info.bodies);
  ReadItems(in, "tops", info.tops);
  ReadItems(in, "shoes", info.shoes);
  ReadItems(in, "miscAccesories", info.miscAccesories);
  ReadItems(in, "handsAccesories", info.handsAccesories);
  ReadItems(in, "backgrounds", info.backgrounds);
  // Has to come last, because it looks up records in the tables read above.
  CheckDolls(in, info);
}

}  // namespace bawl
