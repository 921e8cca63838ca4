/*
 * Reads the records that make up the game's tables, one ReadFields for each type. Many fields get
 * a default built from the record's id, such as the path of a model, and a key in the file
 * replaces it. Hence the order in these functions: first the identity, then the defaults, then the
 * optional keys. Checks that need other tables are left to the reader of GameInfoManager, since
 * those tables may not have been read yet.
 */
#include "app/data/game_records.h"

#include <cctype>

#include "app/data/data_reader.h"
#include "app/data/game_info_manager.h"

namespace bawl {
namespace {

constexpr int kHighestCost = 9999;

// Reads the member that identifies a record and the record's name, and returns the member's own name.
template <class E>
std::string ReadIdentity(DataReader& in, const char* key, E& id, std::string& name) {
  in.Required(key, id);
  name = ToString(id);
  in.Optional("name", name);
  // Gives the id and not the name, so that a record renamed by its "name" key still finds its
  // files.
  return ToString(id);
}

// Absent keys leave the record's own defaults. A type that does not call this refuses "premium" as
// an unknown key, as foods do.
void ReadOwnership(DataReader& in, auto& record) {
  in.Optional("owned", record.owned);
  in.Optional("premium", record.premium);
}

template <class Item>
void ReadWearable(DataReader& in, WearableInfo<Item>& wearable) {
  const std::string id = ReadIdentity(in, "item", wearable.item, wearable.name);
  wearable.mesh = "models/cast/wear/" + id + ".glb";
  wearable.materials = {"materials/cast/wear/" + id + ".json"};
  in.Optional("mesh", wearable.mesh);
  // A list in the file replaces the default material and is not added to it; an empty one would
  // leave the wearable with none, hence the check below.
  in.Optional("materials", wearable.materials);
  if (wearable.materials.empty()) in.Reject("materials", "expected at least one");
  ReadOwnership(in, wearable);
  in.InRange("cost", wearable.cost, 0, kHighestCost);
}

}  // namespace

// Searches the loaded table at each call. CheckDolls has refused any doll whose costumeBase has no
// record, so a doll from that table gets a costume and not null.
const CostumeItemInfo* BabyData::GetCostumeBase() const { return GameInfoManager::Instance()->GetCostume(costumeBase); }

void ReadFields(DataReader& in, WorldData& world) {
  ReadIdentity(in, "world", world.world, world.name);
  in.Required("babies", world.babies);
}

void ReadFields(DataReader& in, DecorationItemInfo& decoration) {
  int number = 0;  // Decorations have no names in the vocabulary.
  in.Required("item", number);
  // The number is not compared with the members of the enumeration; ReadTable only makes sure that
  // no two decorations share it.
  decoration.item = static_cast<Structs::DecorationItems>(number);
  in.Required("name", decoration.name);
  in.Required("mesh", decoration.mesh);
  // May stay empty, unlike a wearable's.
  in.Optional("materials", decoration.materials);
  ReadOwnership(in, decoration);
}

void ReadFields(DataReader& in, CostumeItemInfo& costume) {
  ReadWearable(in, costume);
  in.Required("baby", costume.baby);
  in.Optional("addons", costume.addons);
}

void ReadFields(DataReader& in, BodyItemInfo& body) { ReadWearable(in, body); }
void ReadFields(DataReader& in, TopItemInfo& top) { ReadWearable(in, top); }
void ReadFields(DataReader& in, ShoesItemInfo& shoes) { ReadWearable(in, shoes); }

void ReadFields(DataReader& in, MiscItemInfo& accessory) {
  ReadWearable(in, accessory);
  in.Required("place", accessory.place);
}

void ReadFields(DataReader& in, HandsItemInfo& accessory) {
  ReadWearable(in, accessory);
  in.Required("place", accessory.place);
}

void ReadFields(DataReader& in, BackgroundItemInfo& background) {
  const std::string id = ReadIdentity(in, "item", background.item, background.name);
  background.image = "Backdrop" + id;
  // Built from the default image before the file's own is read, so a background that sets only
  // "image" keeps the icon named after its id.
  background.icon = background.image + "Icon";
  in.Optional("icon", background.icon);
  in.Optional("image", background.image);
  ReadOwnership(in, background);
  in.InRange("cost", background.cost, 0, kHighestCost);
}

void ReadFields(DataReader& in, FoodItemInfo& food) {
  ReadIdentity(in, "item", food.item, food.name);
  in.Optional("owned", food.owned);
  in.Required("foodType", food.foodType);
  in.InRange("cost", food.cost, 0, kHighestCost);
  in.InRange("hungerFillPercentage", food.hungerFillPercentage, 0, 1);
}

void ReadFields(DataReader& in, BabyData& baby) {
  const std::string id = ReadIdentity(in, "babyName", baby.babyName, baby.name);
  // All is a member of the enumeration and would parse, but a record has to describe a single
  // doll.
  if (baby.babyName == Structs::Babies::All) in.Reject("babyName", "expected the name of one doll");
  // For Kivvia the defaults are "models/cast/hair/Kivvia.glb" and likewise for the materials, and
  // the button is "KivviaButton".
  baby.hair = "models/cast/hair/" + id + ".glb";
  baby.skinMat = "materials/cast/skin/" + id + ".json";
  baby.eyebrowsMat = "materials/cast/face/" + id + ".json";
  baby.buttonIcon = id + "Button";
  // Without the key the doll keeps the record's default game, which CheckDolls accepts if it is
  // NoGame or has a record.
  in.Optional("miniGame", baby.miniGame);
  in.Required("pet", baby.pet);
  in.Optional("hair", baby.hair);
  in.Optional("skinMat", baby.skinMat);
  in.Required("costumeBase", baby.costumeBase);
  in.Optional("eyebrowsMat", baby.eyebrowsMat);
  ReadOwnership(in, baby);
  in.Optional("newBaby", baby.newBaby);
  in.Optional("buttonIcon", baby.buttonIcon);
}

void ReadFields(DataReader& in, PetData& pet) {
  ReadIdentity(in, "petName", pet.petName, pet.name);
  in.Required("petGame", pet.petGame);
  in.Optional("owned", pet.owned);
  in.Optional("newPet", pet.newPet);
}

void ReadFields(DataReader& in, MinigameData& minigame) {
  // ReadIdentity returns the id, so the icon does not follow a changed name.
  minigame.buttonIcon = "mg_" + ReadIdentity(in, "minigame", minigame.minigame, minigame.name);
  // Only the default is put in lower case, so that an id like NoGame gives "mg_nogame"; an icon
  // named in the file is read afterwards and keeps its capitals.
  for (char& letter : minigame.buttonIcon) letter = static_cast<char>(std::tolower(letter));
  in.Optional("type", minigame.type);
  in.Optional("newMinigame", minigame.newMinigame);
  in.Optional("buttonIcon", minigame.buttonIcon);
}

}  // namespace bawl
