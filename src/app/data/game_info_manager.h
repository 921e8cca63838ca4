#pragma once

#include <vector>

#include "app/data/data_asset.h"
#include "app/data/game_records.h"
#include "app/data/lookup.h"

namespace bawl {

// The game's tables and the tuning of the dolls' needs, read once and never changed. A lookup by value gives the first
// match or null; a lookup by index throws outside its list.
class GameInfoManager : public DataAsset<GameInfoManager> {
 public:
  static constexpr const char* kFile = "data/game_info.json";

  const BabyData* GetBaby(Structs::Babies baby) const { return FindRecord(babies, baby, &BabyData::babyName); }
  const BabyData* GetBaby(Structs::MiniGames game) const { return FindRecord(babies, game, &BabyData::miniGame); }
  const PetData* GetPet(Structs::Pets pet) const { return FindRecord(pets, pet, &PetData::petName); }
  const PetData* GetPet(Structs::Babies baby) const;
  const MinigameData* GetMinigame(Structs::MiniGames game) const;
  const MinigameData* GetMinigame(int id) const;

  const WorldData* GetWorld(Structs::Babies baby) const;
  // The first world, for a doll that none lists.
  Structs::Worlds GetWorldByBaby(Structs::Babies baby) const;
  // The number that begins the name of the doll's house scene; -1 for a doll that no world lists.
  int GetHouseSceneIndex(Structs::Babies baby) const;

  const FoodItemInfo* GetFood(Structs::FoodItems item) const { return FindItem(foods, item); }
  const CostumeItemInfo* GetCostume(Structs::CostumeItems item) const { return FindItem(costumes, item); }
  const BodyItemInfo* GetBody(Structs::BodyItems item) const { return FindItem(bodies, item); }
  const TopItemInfo* GetTop(Structs::TopItems item) const { return FindItem(tops, item); }
  const ShoesItemInfo* GetShoes(Structs::ShoesItems item) const { return FindItem(shoes, item); }
  const MiscItemInfo* GetMiscAccesory(Structs::MiscItems item) const { return FindItem(miscAccesories, item); }
  const HandsItemInfo* GetHandsAccesory(Structs::HandsItems item) const { return FindItem(handsAccesories, item); }
  const BackgroundItemInfo* GetBackground(Structs::BackgroundItems item) const { return FindItem(backgrounds, item); }

  const BabyData& GetBabyByIndex(int index) const { return babies.at(index); }
  const PetData& GetPetByIndex(int index) const { return pets.at(index); }
  const FoodItemInfo& GetFoodByIndex(int index) const { return foods.at(index); }
  const CostumeItemInfo& GetCostumeByIndex(int index) const { return costumes.at(index); }
  const BodyItemInfo& GetBodyByIndex(int index) const { return bodies.at(index); }
  const TopItemInfo& GetTopByIndex(int index) const { return tops.at(index); }
  const ShoesItemInfo& GetShoesByIndex(int index) const { return shoes.at(index); }
  const MiscItemInfo& GetMiscAccesoryByIndex(int index) const { return miscAccesories.at(index); }
  const HandsItemInfo& GetHandsAccesoryByIndex(int index) const { return handsAccesories.at(index); }
  const BackgroundItemInfo& GetBackgroundByIndex(int index) const { return backgrounds.at(index); }

  // Raise it to show the news again.
  int version = 0;
  std::vector<WorldData> worlds;

  // Needs run from 0 to 1, where 1 is best; despite their names, so do the losses and gains.
  float initStatValue = 0;
  float minSymptomStatValue = 0;
  float hungryPercentLostPerMin = 0;
  float dirtyPercentLostPerMin = 0;
  float sleepPercentLostPerMin = 0;
  float boringPercentLostPerMin = 0;
  float dirtyPercentGainPercent = 0;
  float sleepPercentGainPercent = 0;
  float boringPercentGainPercent = 0;
  // Minutes for which a doll's needs hold after it has earned happiness.
  int fullStatsBlockTime = 0;

  std::vector<BabyData> babies;
  std::vector<PetData> pets;
  std::vector<MinigameData> minigames;
  std::vector<FoodItemInfo> foods;
  std::vector<DecorationItemInfo> decorations;
  std::vector<CostumeItemInfo> costumes;
  std::vector<BodyItemInfo> bodies;
  std::vector<TopItemInfo> tops;
  std::vector<ShoesItemInfo> shoes;
  std::vector<MiscItemInfo> miscAccesories;
  std::vector<HandsItemInfo> handsAccesories;
  std::vector<BackgroundItemInfo> backgrounds;
};

// Also checks that the tables agree with one another.
void ReadFields(DataReader& in, GameInfoManager& info);

}  // namespace bawl
