#pragma once

#include <string>

#include "app/player/data_manager.h"
#include "app/player/item_manager.h"
#include "app/player/rate_us_manager.h"
#include "app/player/user_manager.h"
#include "core/util/date.h"
#include "home/needs/happiness_manager.h"
#include "home/records/baby_manager.h"
#include "home/records/pet_manager.h"

namespace bawl {

// The root of the player's state. It lives for the whole run, and whoever changes any of the state ends by saving.
class PlayerManager : public Component {
 public:
  static inline Ref<PlayerManager> instance;

  static void Save() { instance->dataManager->SaveData(); }

  // Builds the defaults from the game's data and merges the save into them. Once a run, before anything reads them.
  void Init();
  bool IsLoaded() const { return loaded; }
  void SetDefaultData();
  // Letters written in an earlier run may now be shown.
  void CheckLetters();
  // Grants the first coins, and brings the save of an older version of the game up to date.
  void ManageVersionChangeData();

  // Each notes its fact and saves.
  void AcceptTerms();
  void TutorialDone();
  void TutorialPhotoDone();
  void UpdateVersion();

  // A currency never goes below zero. Setting one announces it on the event bus, and leaves saving to the caller.
  int money() const { return _money; }
  void SetMoney(int amount);
  // Earns or spends without overflowing.
  void AddMoney(int change);
  int glowdrops() const { return _glowdrops; }
  void SetGlowdrops(int amount);
  int goldenPacifiers() const { return _goldenPacifiers; }
  void SetGoldenPacifiers(int amount);

  // A Structs::Worlds value, or -1 before the first visit. It is stored at once, beside the save.
  int lastWorld() const;
  void SetLastWorld(int world);

  Date UtcNow() const;
  Date LocalNow() const;

  bool tutorialDone = false;
  bool tutorialPhotoDone = false;
  bool acceptedTerms = false;
  int version = 0;  // Of the game's data when the news was last opened.
  std::string lastAppVersion = "0.0.0";
  Date lastTime = kZeroDate;  // When the dolls' needs last changed, in UTC.
  Date lastTaskCheckLocalTime = kZeroDate;
  std::string taskDataJson;
  int starterMoney = 13;
  int qrScans = 0;  // Only analytics read it.

  Ref<BabyManager> babyManager;
  Ref<PetManager> petManager;
  Ref<ItemManager> itemManager;
  Ref<UserManager> userManager;
  Ref<DataManager> dataManager;
  Ref<HappinessManager> happinessManager;
  Ref<RateUsManager> rateUsManager;

 private:
  void WhenActivated() override;

  int _money = 0;
  int _glowdrops = 0;
  int _goldenPacifiers = 0;
  int _lastWorld = 0;  // As last set in this run; lastWorld() answers from the preferences.
  bool loaded = false;
};

}  // namespace bawl
