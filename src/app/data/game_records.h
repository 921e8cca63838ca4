// The rows of the game's tables. Meshes and materials are asset paths and sprites are names in the atlas; in the data
// they may be left out, and then follow from the record's enumeration name.
//
// What is `owned` or `premium` belongs to the child from the first start. Costs are in coins.
#pragma once

#include <string>
#include <vector>

#include "app/data/structs.h"

namespace bawl {

class DataReader;

struct WorldData {
  std::string name;
  Structs::Worlds world{};
  std::vector<Structs::Babies> babies;
};

struct ItemInfo {
  const std::string& icon() const { return name; }

  std::string name;
  std::string mesh;
  std::vector<std::string> materials;
  bool owned = false;
  bool premium = false;
};

struct DecorationItemInfo : ItemInfo {
  Structs::DecorationItems item{};
};

// Something that a doll can wear or hold.
template <class Item>
struct WearableInfo : ItemInfo {
  Item item{};
  int cost = 0;
};

struct CostumeItemInfo : WearableInfo<Structs::CostumeItems> {
  bool Suits(Structs::Babies doll) const { return baby == Structs::Babies::All || baby == doll; }

  Structs::Babies baby = Structs::Babies::All;
  std::vector<Structs::AddonTypes> addons;
};

using BodyItemInfo = WearableInfo<Structs::BodyItems>;
using TopItemInfo = WearableInfo<Structs::TopItems>;
using ShoesItemInfo = WearableInfo<Structs::ShoesItems>;

struct MiscItemInfo : WearableInfo<Structs::MiscItems> {
  Structs::MiscPlaces place{};
};

struct HandsItemInfo : WearableInfo<Structs::HandsItems> {
  Structs::HandsPlaces place{};
};

struct BackgroundItemInfo {
  std::string name;
  bool owned = false;
  bool premium = false;
  std::string icon;
  std::string image;
  Structs::BackgroundItems item{};
  int cost = 0;
};

struct FoodItemInfo {
  std::string name;
  bool owned = false;
  Structs::FoodItems item{};
  Structs::FoodType foodType = Structs::FoodType::Eat;
  int cost = 0;                    // For each helping.
  float hungerFillPercentage = 0;  // A fraction of the whole bar.
};

struct BabyData {
  const CostumeItemInfo* GetCostumeBase() const;

  std::string name;
  Structs::Babies babyName{};
  Structs::MiniGames miniGame = Structs::MiniGames::NoGame;
  Structs::Pets pet{};
  std::string hair;
  std::string skinMat;
  Structs::CostumeItems costumeBase{};
  std::string eyebrowsMat;
  bool owned = false;
  bool premium = false;
  bool newBaby = false;
  std::string buttonIcon;
};

struct PetData {
  std::string name;
  Structs::Pets petName{};
  Structs::PetGames petGame{};
  bool owned = false;
  bool newPet = false;
};

struct MinigameData {
  std::string name;
  Structs::MiniGameTypes type{};
  Structs::MiniGames minigame{};
  bool newMinigame = false;
  std::string buttonIcon;
};

struct ItemTypeConfig {
  std::string itemType;  // The name of a Structs::CategoryTypes.
};

struct ItemNameConfig {
  std::string itemName;  // The name of an item of that category.
};

// Points at an item of any category.
struct ItemShopInfo {
  ItemTypeConfig itemType;
  ItemNameConfig itemName;
};

void ReadFields(DataReader& in, WorldData& world);
void ReadFields(DataReader& in, DecorationItemInfo& decoration);
void ReadFields(DataReader& in, CostumeItemInfo& costume);
void ReadFields(DataReader& in, BodyItemInfo& body);
void ReadFields(DataReader& in, TopItemInfo& top);
void ReadFields(DataReader& in, ShoesItemInfo& shoes);
void ReadFields(DataReader& in, MiscItemInfo& accessory);
void ReadFields(DataReader& in, HandsItemInfo& accessory);
void ReadFields(DataReader& in, BackgroundItemInfo& background);
void ReadFields(DataReader& in, FoodItemInfo& food);
void ReadFields(DataReader& in, BabyData& baby);
void ReadFields(DataReader& in, PetData& pet);
void ReadFields(DataReader& in, MinigameData& minigame);

}  // namespace bawl
