/*
 * Holds the player's progress and currencies and ties the managers of dolls, pets, items and
 * children to the save. Init fills everything with defaults, loads the save over them and then
 * releases waiting letters. Later changes go through the setters here, and the static Save reaches
 * the data manager through `instance`, so the component must be activated before anything saves.
 */
#include "app/player/player_manager.h"

#include "app/data/game_info_manager.h"
#include "app/player/count.h"
#include "app/player/player_data.h"
#include "core/events/events_manager.h"
#include "core/util/version_utility.h"
#include "engine/engine.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "platform/version.h"

namespace bawl {
namespace {

constexpr std::string_view kLastWorldKey = "LAST_WORLD";
constexpr int kNoWorld = -1;

constexpr std::string_view kFirstVersionWithCoins = "4.0.0";
constexpr std::string_view kFirstVersionWithPricedClothes = "4.1.0";

}  // namespace

void PlayerManager::WhenActivated() {
  if (!instance) instance = this;
}

void PlayerManager::Init() {
  // Defaults come first, since loading lays the save over them; the other way round they would
  // wipe it.
  SetDefaultData();
  dataManager->LoadData();
  loaded = true;
  CheckLetters();
}

void PlayerManager::SetDefaultData() {
  version = 0;
  babyManager->GenerateBabies();
  petManager->GeneratePets();
  itemManager->GenerateDefaultItems();
  userManager->InitChildren();
  lastTime = UtcNow();
  lastTaskCheckLocalTime = LocalNow();
  taskDataJson.clear();
}

void PlayerManager::CheckLetters() {
  // Only ever turns showLetter on: a doll without a letter keeps the value it had.
  for (BabyInfo& baby : babyManager->babies) baby.showLetter |= baby.hasLetter;
  Save();
}

// The comparisons need the version of the last run, so lastAppVersion is overwritten only at the
// end, and a second call changes nothing more. With a newer game, a save from 3.9.0 holding 10
// coins is raised to 13 and also gets default clothes and reset dolls; one from 4.0.5 gets only
// the clothes and the dolls.
void PlayerManager::ManageVersionChangeData() {
  const auto isOlderThan = [this](std::string_view other) {
    return VersionUtility::CompareVersions(lastAppVersion, other) < 0;
  };
  if (lastAppVersion == PlayerData::kNeverRun) {
    SetMoney(std::max(money(), starterMoney));  // A save that has only lost its version keeps its coins.
  } else if (isOlderThan(platform::AppVersion())) {
    if (isOlderThan(kFirstVersionWithCoins)) SetMoney(std::max(money(), starterMoney));
    if (isOlderThan(kFirstVersionWithPricedClothes)) {
      itemManager->GenerateDefaultClothingItems();
      babyManager->ResetAllBabies();
    }
  }
  lastAppVersion = platform::AppVersion();
  Save();
}

void PlayerManager::AcceptTerms() {
  acceptedTerms = true;
  Save();
}

void PlayerManager::TutorialDone() {
  tutorialDone = true;
  Save();
}

void PlayerManager::TutorialPhotoDone() {
  tutorialPhotoDone = true;
  Save();
}

void PlayerManager::UpdateVersion() {
  version = GameInfoManager::Instance()->version;
  Save();
}

void PlayerManager::SetMoney(int amount) {
  _money = ClampCount(amount);
  EventsManager::CastChangeMoney(_money);
}

// The sum is made in 64 bits, as two ints could overflow before the clamp sees them. Spending 25
// out of 10 gives -15, which becomes 0.
void PlayerManager::AddMoney(int change) { SetMoney(ClampCount(std::int64_t{_money} + change)); }

void PlayerManager::SetGlowdrops(int amount) {
  _glowdrops = ClampCount(amount);
  EventsManager::CastChangeGlowdrops(_glowdrops);
}

void PlayerManager::SetGoldenPacifiers(int amount) {
  _goldenPacifiers = ClampCount(amount);
  EventsManager::CastChangeGoldenPacifiers(_goldenPacifiers);
}

// A stored world that the game's data does not list is answered with -1, just like a missing key,
// so callers need not check it again.
int PlayerManager::lastWorld() const {
  const int stored = engine().platform().preferences.GetInt(kLastWorldKey, kNoWorld);
  const auto& worlds = GameInfoManager::Instance()->worlds;
  return FindRecord(worlds, static_cast<Structs::Worlds>(stored), &WorldData::world) ? stored : kNoWorld;
}

void PlayerManager::SetLastWorld(int world) {
  _lastWorld = world;
  engine().platform().preferences.SetInt(kLastWorldKey, world);
}

Date PlayerManager::UtcNow() const { return engine().platform().clock.UtcNow(); }

Date PlayerManager::LocalNow() const { return UtcNow() + engine().platform().clock.LocalOffset(); }

}  // namespace bawl
