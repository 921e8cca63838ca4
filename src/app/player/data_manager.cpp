/*
 * Copies the player's state out of the live managers into one record that is saved as JSON, and
 * back again. Loading does not simply overwrite: babies, pets and items are merged into the
 * default lists that the managers already hold, so those must be generated first. Plain fields are
 * copied over, some of them after a check.
 */
#include "app/player/data_manager.h"

#include "app/data/game_info_manager.h"
#include "app/player/player_manager.h"
#include "app/player/save_layout.h"
#include "core/util/tolvane_utils.h"
#include "core/util/version_utility.h"
#include "engine/engine.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace bawl {
namespace {

// Makes a saved record fit to replace the default one.
void Reconcile(PetManager::PetInfo&, const PetManager::PetInfo&) {}

// Ownership can only be gained: an item that has become free by default is owned even if the save
// says otherwise, and a bought one stays bought. The seen flag is kept as saved.
template <save::ItemRecord Record>
void Reconcile(Record& saved, const Record& fresh) {
  saved.itemData.purchased |= fresh.itemData.purchased;
}

void Reconcile(BabyInfo& saved, const BabyInfo& fresh) {
  saved.purchased |= fresh.purchased;

  for (float BabyInfo::* need : {&BabyInfo::hungryLevel, &BabyInfo::sleepLevel, &BabyInfo::dirtyLevel,
                                 &BabyInfo::boringLevel, &BabyInfo::tearLevel}) {
    // The test is written as a negated range so that NaN fails it too, since any comparison with
    // NaN is false. A saved 1.2 or NaN takes the default; 0 and 1 themselves are kept.
    if (!(saved.*need >= 0 && saved.*need <= 1)) saved.*need = fresh.*need;
  }

  const auto keepIfKnown = [&]<class Record>(int BabyInfo::* slot, const std::vector<Record>& table) {
    // A slot holds an item's id as a plain int. If the table has no such item, the doll goes back
    // to her default for that slot, so she does not wear something that cannot be looked up.
    if (!FindItem(table, static_cast<decltype(Record::item)>(saved.*slot))) saved.*slot = fresh.*slot;
  };
  const GameInfoManager& info = *GameInfoManager::Instance();
  keepIfKnown(&BabyInfo::costumeId, info.costumes);
  keepIfKnown(&BabyInfo::bodyId, info.bodies);
  keepIfKnown(&BabyInfo::topId, info.tops);
  keepIfKnown(&BabyInfo::shoesId, info.shoes);
  keepIfKnown(&BabyInfo::faceAccesoryId, info.miscAccesories);
  keepIfKnown(&BabyInfo::neckAccesoryId, info.miscAccesories);
  keepIfKnown(&BabyInfo::lowArmRAccesoryId, info.miscAccesories);
  keepIfKnown(&BabyInfo::leftHandAccesoryId, info.handsAccesories);
  keepIfKnown(&BabyInfo::rightHandAccesoryId, info.handsAccesories);
}

// Overlays saved records on the defaults by id. With defaults A, B, C and a save of C, X, A, the
// result is A and C as saved and B as by default, in the order A, B, C; X is dropped.
template <class Record>
void Merge(std::vector<Record>& live, const std::vector<Record>& saved) {
  // The copy keeps the defaults intact while live is overwritten. If an id is saved twice, both
  // records are reconciled with the true default and the later one wins.
  const std::vector<Record> defaults = live;
  for (Record record : saved) {
    const int index = FindIndex(defaults, save::IdOf(record), [](const Record& other) { return save::IdOf(other); });
    if (index < 0) continue;
    Reconcile(record, defaults[index]);
    live[index] = std::move(record);
  }
}

// A new item list in ItemRecords needs a line here too, or its saved state is not taken over on
// loading.
void MergeItems(ItemRecords& live, const ItemRecords& saved) {
  Merge(live.foods, saved.foods);
  Merge(live.decorations, saved.decorations);
  Merge(live.costumes, saved.costumes);
  Merge(live.bodies, saved.bodies);
  Merge(live.tops, saved.tops);
  Merge(live.shoes, saved.shoes);
  Merge(live.miscAccesories, saved.miscAccesories);
  Merge(live.handsAccesories, saved.handsAccesories);
  Merge(live.backgrounds, saved.backgrounds);
}

}  // namespace

void DataManager::SaveData() {
  // Until then an earlier save, if there is one, is left as it is.
  if (!PlayerManager::instance->tutorialDone) return;
  engine().platform().preferences.SetString(kSaveKey, PlayerManagerToPlayerData().ToJson());
}

void DataManager::LoadData() {
  platform::Preferences& preferences = engine().platform().preferences;
  const std::string text = preferences.GetString(kSaveKey);
  if (text.empty()) return;
  if (const auto data = PlayerData::FromJson(text, PlayerManagerToPlayerData())) {
    PlayerDataToPlayerManager(*data);
  } else {
    log::Error("The save cannot be read; it is kept under {}, and the game starts afresh", kUnreadableKey);
    // The raw text is copied aside before anything else is saved, because the next SaveData
    // overwrites kSaveKey. The managers are left untouched and so keep their defaults. A later
    // unreadable save replaces this copy.
    preferences.SetString(kUnreadableKey, text);
  }
}

// Each field set here needs its counterpart in PlayerDataToPlayerManager, or it is saved but not
// restored.
PlayerData DataManager::PlayerManagerToPlayerData() const {
  const PlayerManager& player = *PlayerManager::instance;
  PlayerData data;
  data.lastTime = TolvaneUtils::TextDate(player.lastTime);
  data.lastTaskCheckLocalTime = TolvaneUtils::TextDate(player.lastTaskCheckLocalTime);
  data.acceptedTerms = player.acceptedTerms;
  data.tutorialDone = player.tutorialDone;
  data.tutorialPhotoDone = player.tutorialPhotoDone;
  data.version = player.version;
  data.money = player.money();
  data.glowdrops = player.glowdrops();
  data.goldenPacifiers = player.goldenPacifiers();
  data.rateUsState = player.rateUsManager->rateUsState;
  data.playerLikeGame = player.rateUsManager->playerLikeGame();
  data.happinessAmount = player.happinessManager->happinessAmount();
  data.babies = player.babyManager->babies;
  data.pets = player.petManager->pets;
  data.children = player.userManager->children;
  data.email = player.userManager->email;
  data.selectedChild = player.userManager->selectedChild;
  // The cast picks out the ItemRecords part of the record, so one assignment copies the item lists
  // and leaves the other fields alone.
  static_cast<ItemRecords&>(data) = *player.itemManager;
  data.lastAppVersion = player.lastAppVersion;
  data.taskDataJson = player.taskDataJson;
  return data;
}

void DataManager::PlayerDataToPlayerManager(const PlayerData& data) {
  PlayerManager& player = *PlayerManager::instance;
  player.lastTime = TolvaneUtils::ParseDate(data.lastTime);
  player.lastTaskCheckLocalTime = TolvaneUtils::ParseDate(data.lastTaskCheckLocalTime);
  player.acceptedTerms = data.acceptedTerms;
  player.tutorialDone = data.tutorialDone;
  player.tutorialPhotoDone = data.tutorialPhotoDone;
  player.version = data.version;
  player.SetMoney(data.money);
  player.SetGlowdrops(data.glowdrops);
  player.SetGoldenPacifiers(data.goldenPacifiers);
  // A number from the save may match no member of the enum, and then counts as not shown.
  player.rateUsManager->rateUsState = IsMember(data.rateUsState) ? data.rateUsState : Structs::RateUsStates::NotShown;
  player.rateUsManager->SetPlayerLikeGame(data.playerLikeGame);
  player.happinessManager->SetHappinessAmount(data.happinessAmount);

  UserManager& user = *player.userManager;
  user.children = data.children;
  user.email = data.email;
  // With two children, a saved index of 2 or -1 falls back to 0. An empty list gives 0 as well, so
  // 0 does not prove that there is a child.
  const bool isListed = data.selectedChild >= 0 && data.selectedChild < std::ssize(data.children);
  user.selectedChild = isListed ? data.selectedChild : 0;

  // Unlike the children, who are replaced outright, the dolls are matched by id against the list
  // already there, which is why an empty list would stay empty.
  Merge(player.babyManager->babies, data.babies);
  player.taskDataJson = data.taskDataJson;
  Merge(player.petManager->pets, data.pets);
  MergeItems(*player.itemManager, data);
  // A text with no number in it would pass for the oldest version of all, and cost the child every bought garment.
  const bool isVersion = VersionUtility::CompareVersions(data.lastAppVersion, "") > 0;
  player.lastAppVersion = isVersion ? data.lastAppVersion : PlayerData::kNeverRun;
}

}  // namespace bawl
