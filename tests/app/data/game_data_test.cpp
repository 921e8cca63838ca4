/*
 * Checks the game's data from two sides: that the reader refuses a faulty file with a message
 * naming the place, and that the shipped data is complete and its lookups behave. The first test
 * damages copies of the real file and reads the error through Complaint; the others ask the data
 * loaded by the player fixture, or small records built on the spot.
 */
#include <nlohmann/json.hpp>

#include "app/data/cinema_info.h"
#include "app/data/shops_settings.h"
#include "tests/support/player_test.h"

namespace bawl {
namespace {

using Json = nlohmann::json;
using namespace Structs;
using GameDataTest = PlayerTest;

// Returns "none" when the text parses, so a fault that the reader lets through appears as a plain
// mismatch. Exceptions other than DataError pass on and fail the test.
template <class T>
std::string Complaint(const std::string& text) {
  try {
    DataReader::Parse<T>(text, "file.json");
    return "none";
  } catch (const DataError& error) {
    return error.what();
  }
}

TEST_F(GameDataTest, ABadFileSaysWhereItIsWrongAndWhatWasExpected) {
  const struct {
    const char* place;
    Json value;
    const char* complaint;
  } cases[] = {
      {"/babies/3/pet", "fuzzwick", "babies[3].pet: expected one of None, Fuzzwick, Pebbo"},
      {"/babies/3/pet", "None", "babies[3].pet: expected a pet that has a record"},
      {"/babies/3/ownd", true, "babies[3].ownd: expected no such key"},
      {"/babies/0/miniGame", "Photos", "babies[0].miniGame: expected NoGame or a minigame that has a record"},
      {"/worlds/1/babies/-", "Pimbra", "babies[0].babyName: expected a doll that exactly one world lists"},
      {"/tops/2/cost", 1.5, "tops[2].cost: expected a whole number"},
      {"/tops/2/item", "Top001", "tops[2]: expected only one record of Top001"},
      {"/pets/0", Json::object(), "pets[0].petName: expected this key"},
      {"/initStatValue", 46, "initStatValue: expected a number from 0 to 1"},
      {"/foods", 3, "foods: expected a list"},
  };
  // The file is parsed anew for each case, so the damage of one case never reaches the next.
  for (const auto& [place, value, complaint] : cases) {
    Json data = Json::parse(engine().resources().Read(GameInfoManager::kFile));
    // Without its record, "Photos" is still a valid word but names no existing minigame, which is
    // what the case of babies[0].miniGame needs.
    std::erase_if(data["minigames"].get_ref<Json::array_t&>(), [](Json& game) { return game["minigame"] == "Photos"; });
    // A JSON pointer that ends in an unknown key adds it, as "ownd" does, and one that ends in "-"
    // appends to the list, which is how Pimbra gets listed by one world too many.
    data[Json::json_pointer(place)] = value;
    EXPECT_THAT(Complaint<GameInfoManager>(data.dump()), testing::StartsWith(std::string("file.json: ") + complaint));
  }
  // The stray comma stands on the second line, and the parser's position has to survive into the
  // message.
  EXPECT_THAT(Complaint<GameInfoManager>("{\n,}"), testing::HasSubstr("line 2"));
  EXPECT_EQ(
      Complaint<HappinessGiftsInfo>(R"({"gifts": [{"happinessAmount": 1, "itemType": "Top", "itemName": "Cake"}]})"),
      "file.json: gifts[0].itemName: expected an item of the category Top");
}

TEST_F(GameDataTest, EverythingInTheVocabularyHasARecordAndCanBeHad) {
  // One member of the enum has no record, hence the one less. For pets it is None, which the cases
  // above refuse as a pet without a record.
  EXPECT_EQ(info().babies.size(), kMembers<Babies>.size() - 1);
  EXPECT_EQ(info().pets.size(), kMembers<Pets>.size() - 1);
  // The enum is deduced from the record's own item field, so each table is held against its own
  // vocabulary. Lookup goes by value, so a failure names the missing item where a count could not.
  const auto expectAll = []<class Record>(const std::vector<Record>& table) {
    for (const auto& item : kMembers<decltype(Record::item)>) EXPECT_TRUE(FindItem(table, item.value)) << item.name;
  };
  // std::tie makes a tuple of references, so no table is copied, and the fold calls expectAll once
  // for each.
  std::apply([&](const auto&... tables) { (expectAll(tables), ...); },
             std::tie(info().foods, info().costumes, info().bodies, info().tops, info().shoes, info().miscAccesories,
                      info().handsAccesories, info().backgrounds));

  for (const BabyData& baby : info().babies) EXPECT_TRUE(doll(baby.babyName).purchased) << baby.name;
  EXPECT_TRUE(info().GetFood(FoodItems::Bottle)->owned && info().GetFood(FoodItems::Bottle)->cost == 0);

  // Food cannot be bought for good, so what is not owned must be a gift.
  for (const auto& gift : player().happinessManager->happinessInfo.gifts) {
    // Asked before the unlocking, so a second gift of the same item fails here, the first having
    // already made it the player's.
    EXPECT_FALSE(gift.isPurchased()) << gift.item.itemName.itemName;
    gift.UnlockGift();
  }
  for (const auto& food : player().itemManager->foods) EXPECT_TRUE(food.itemData.purchased) << ToString(food.item);
}

TEST_F(GameDataTest, LookupsHaveTheirFallbacks) {
  EXPECT_EQ(info().GetHouseSceneIndex(Babies::Yolpa), 300);
  EXPECT_EQ(info().GetHouseSceneIndex(Babies::Brimmory), 301);
  EXPECT_EQ(info().GetHouseSceneIndex(Babies::Kivvia), 302);
  EXPECT_EQ(info().GetWorldByBaby(Babies::Kivvia), Worlds::OrbelWorld);

  // No doll has the number 60. Its name is then the number itself, its world falls back to
  // WorldParvenne and its house to -1.
  const auto stranger = static_cast<Babies>(60);
  EXPECT_EQ(ToString(stranger), "60");
  EXPECT_EQ(info().GetWorldByBaby(stranger), Worlds::WorldParvenne);
  EXPECT_EQ(info().GetHouseSceneIndex(stranger), -1);
  // The size is the first index past the end, so this must find nothing rather than read beyond
  // the list.
  EXPECT_FALSE(info().GetMinigame(static_cast<int>(info().minigames.size())));

  // The Spanish shops are put before the English ones so that "pt" shows which fallback applies:
  // the first list, not the English one.
  const ShopsSettings shops{{{"es", {{.url = "first"}}}, {"en", {{.url = "second"}}}}};
  EXPECT_EQ(shops.GetLanguageShops("en")[0].url, "second");
  EXPECT_EQ(shops.GetLanguageShops("pt")[0].url, "first");

  // The addresses not named here stay empty. A language code that has an address wins over the
  // language's name, so "de" beats "Spanish"; with no code the name decides, region and all.
  // Portuguese has no address in this season and gets an empty one, not another language's.
  const CinemaInfo::Season season{.esUrl = "es", .deUrl = "de"};
  EXPECT_EQ(season.GetLocalizeUrl("de", "Spanish"), "de");
  EXPECT_EQ(season.GetLocalizeUrl("", "Spanish (Mexico)"), "es");
  EXPECT_EQ(season.GetLocalizeUrl("pt", "Portuguese"), "");
}

}  // namespace
}  // namespace bawl
