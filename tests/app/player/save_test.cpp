/*
 * Checks what the game writes as its save and what it makes of saves that are partial, faulty or
 * old. LaunchWith puts a text into the preferences and relaunches, and Saved parses what the game
 * has since written under the same key, so the tests can hold the file against the live player.
 * Json is the ordered variant because the order of keys is part of what is checked.
 */
#include <climits>
#include <nlohmann/json.hpp>

#include "core/events/events_manager.h"
#include "platform/version.h"
#include "tests/support/player_test.h"

namespace bawl {
namespace {

using Json = nlohmann::ordered_json;
using namespace Structs;

// Every value here has to be one that loading accepts as it stands, since any correction would
// show up as a difference when the save is compared with what is written back.
constexpr const char* kHandWritten = R"({
  "lastTime": "2026-06-14 08:30:00", "lastTaskCheckLocalTime": "2026-06-15 10:00:00",
  "acceptedTerms": true, "tutorialDone": true, "tutorialPhotoDone": true, "version": 1, "lastWorld": 0,
  "money": 57, "glowdrops": 2, "goldenPacifiers": 3, "rateUsState": 3, "playerLikeGame": true, "happinessAmount": 4,
  "babies": [{"babyName": 0, "favourite": true, "hungryLevel": 0.1, "sleepLevel": 0.25, "dirtyLevel": 0.75,
              "boringLevel": 1, "tearLevel": 0, "isUsingPacifier": false, "costumeId": 2, "bodyId": 3, "topId": 4,
              "shoesId": 5, "faceAccesoryId": 0, "neckAccesoryId": 1, "lowArmRAccesoryId": 9, "leftHandAccesoryId": -1,
              "rightHandAccesoryId": 2, "purchased": true, "hasSeen": true, "showLetter": true, "hasLetter": true,
              "lastLetter": "2026-06-14 08:00:00", "lastFullStats": ""}],
  "pets": [{"petName": 0, "favourite": true}],
  "children": [{"name": "Ana", "age": 4}, {"name": "Zo\u00eb \"Z\"", "age": 6}], "email": "a@example.org",
  "selectedChild": 1,
  "foods": [{"item": 0, "itemData": {"purchased": true, "hasSeen": false}}],
  "decorations": [],
  "costumes": [{"item": 0, "itemData": {"purchased": true, "hasSeen": false}}],
  "bodies": [{"item": 0, "itemData": {"purchased": true, "hasSeen": false}}],
  "tops": [{"item": 0, "itemData": {"purchased": true, "hasSeen": false}}],
  "shoes": [{"item": 0, "itemData": {"purchased": true, "hasSeen": false}}],
  "miscAccesories": [{"item": 0, "itemData": {"purchased": true, "hasSeen": false}}],
  "handsAccesories": [{"item": 0, "itemData": {"purchased": true, "hasSeen": false}}],
  "backgrounds": [{"item": 0, "itemData": {"purchased": true, "hasSeen": false}}],
  "lastAppVersion": "4.1.0", "taskDataJson": "{}"})";

class SaveTest : public PlayerTest {
 protected:
  void LaunchWith(std::string_view save) {
    // The text must be in place before the relaunch, which is when it is read.
    device.preferences.SetString("PLAYERDATA_JSON", save);
    Relaunch();
  }
  Json Saved() { return Json::parse(device.preferences.GetString("PLAYERDATA_JSON")); }
};

TEST_F(SaveTest, AHandWrittenSaveIsWrittenBackWithTheSameKeysInTheSameOrder) {
  LaunchWith(kHandWritten);
  EXPECT_EQ(player().money(), 57);
  EXPECT_EQ(doll().topId, 4);
  // The liking in the save also has to reach the analytics data, where true becomes "LIKE".
  EXPECT_EQ(PersistentDataObject::instance->GetString(STRING_PARAMS::like_game), "LIKE");

  // It comes back with the rest of every list filled in.
  const Json given = Json::parse(kHandWritten);
  Json written = Saved();
  EXPECT_EQ(written["babies"].size(), 50u);
  for (const auto& [key, value] : given.items()) {
    // Cuts each written list back to the length it had in the given save: of 50 dolls the first
    // remains, and the decorations become empty again. This relies on the filled-in records coming
    // after the loaded ones in these lists.
    if (value.is_array()) written[key].erase(written[key].begin() + std::ssize(value), written[key].end());
  }
  // Comparing the text makes the order of the keys count, and the indentation puts each value on a
  // line of its own in a failure.
  EXPECT_EQ(written.dump(1), given.dump(1));
}

TEST_F(SaveTest, NothingIsSavedBeforeTheTutorialEndsAndThenTheChildHasThirteenCoins) {
  device.preferences.DeleteAll();
  Relaunch();
  player().AcceptTerms();
  EXPECT_FALSE(device.preferences.HasKey("PLAYERDATA_JSON"));

  player().TutorialDone();
  // The coins are not given by the end of the tutorial but by ManageVersionChangeData, so the
  // first save still has none.
  EXPECT_EQ(Saved()["money"], 0);
  player().SetLastWorld(201);
  player().ManageVersionChangeData();
  EXPECT_EQ(Saved()["money"], 13);
  EXPECT_EQ(Saved()["lastAppVersion"], platform::AppVersion());
  // The save's own field stays at 0 although world 201 was set, and the live player still reports
  // 201. The world is read from a preference of its own, LAST_WORLD, which a later test fills with
  // a bad value.
  EXPECT_EQ(Saved()["lastWorld"], 0);
  EXPECT_EQ(player().lastWorld(), 201);
}

TEST_F(SaveTest, ListsAreMergedByIdentityIntoTheGamesOwn) {
  // The list holds an unknown doll, the same doll twice and a record without a name. The first and
  // last must be dropped, and of the two in the middle the later one wins, so Tusselle's hunger is
  // 0.9.
  LaunchWith(R"({"tutorialDone": true,
    "babies": [{"babyName": 2, "purchased": false, "favourite": true, "hasLetter": true}, {"babyName": 60},
               {"babyName": 1, "hungryLevel": 0.1}, {"babyName": 1, "hungryLevel": 0.9}, {"favourite": true}],
    "tops": [{"item": 9, "itemData": {"purchased": true}}, {"item": 0, "itemData": {"purchased": false}}]})");
  EXPECT_EQ(player().babyManager->babies.size(), 50u);
  EXPECT_EQ(player().babyManager->GetBabyIndex(Babies::Zibbet), 2);
  // The game's data makes this doll the player's, and "purchased": false in a save does not take
  // it away. The same holds for Top001 below.
  EXPECT_TRUE(doll(Babies::Zibbet).purchased);
  EXPECT_TRUE(doll(Babies::Zibbet).favourite);
  // The save mentions only hasLetter; showLetter has to follow from it.
  EXPECT_TRUE(doll(Babies::Zibbet).showLetter);
  // The nameless record says "favourite" and must not be taken for doll 0.
  EXPECT_FALSE(doll(Babies::Pimbra).favourite);
  EXPECT_EQ(doll(Babies::Tusselle).hungryLevel, 0.9f);
  EXPECT_TRUE(player().itemManager->GetTop(TopItems::Top010)->itemData.purchased);
  EXPECT_TRUE(player().itemManager->GetTop(TopItems::Top001)->itemData.purchased);
}

TEST_F(SaveTest, EachValueThatMakesNoSenseFallsBackAndTheRestLoads) {
  // No world has the number 7, so the player ends up with -1, meaning none.
  device.preferences.SetInt("LAST_WORLD", 7);
  LaunchWith(R"({"tutorialDone": true, "acceptedTerms": "yes", "money": 99999999999, "glowdrops": -5,
    "goldenPacifiers": "7", "rateUsState": 9, "email": "a@example.org", "lastTime": "2026-02-30 10:00:00", "pets": 3,
    "children": [{"name": "Ana", "age": "four"}, 5], "selectedChild": 1,
    "babies": [null, {"babyName": 1, "hungryLevel": 1e99, "sleepLevel": -0.1, "dirtyLevel": "x", "boringLevel": 0.9,
                      "costumeId": -1, "topId": 99, "shoesId": 3, "lastLetter": null}]})");
  EXPECT_EQ(player().lastWorld(), -1);
  EXPECT_FALSE(player().acceptedTerms);
  EXPECT_EQ(player().glowdrops(), 0);
  // The text "7" is not converted to a number; a value of the wrong type counts as absent.
  EXPECT_EQ(player().goldenPacifiers(), 0);
  EXPECT_EQ(player().rateUsManager->rateUsState, RateUsStates::NotShown);
  // The text has the right form, but there is no 30 February.
  EXPECT_EQ(player().lastTime, kZeroDate);
  EXPECT_EQ(player().petManager->pets.size(), 20u);
  EXPECT_EQ(player().userManager->email, "a@example.org");
  // An unreadable age does not cost the child its name, and the selection, which points at the
  // broken second entry, falls back to Ana.
  EXPECT_EQ(player().userManager->GetSelectedChild().name, "Ana");

  const BabyInfo& baby = doll(Babies::Tusselle);
  // Levels out of range are replaced by the initial value, not clamped: 1e99 does not become 1,
  // nor -0.1 become 0.
  EXPECT_THAT((std::array{baby.hungryLevel, baby.sleepLevel, baby.dirtyLevel}), testing::Each(info().initStatValue));
  EXPECT_EQ(baby.boringLevel, 0.9f);
  // A doll cannot go without a costume, so -1 gives its base costume, while an unknown top gives
  // -1, which is no top at all.
  EXPECT_EQ(baby.costumeId, ToInt(info().GetBaby(Babies::Tusselle)->costumeBase));
  EXPECT_EQ(baby.topId, -1);
  EXPECT_EQ(baby.shoesId, 3);

  std::vector<int> announced;
  Place().Listen(EventsManager::OnChangeMoney, [&](int coins) { announced.push_back(coins); });
  player().AddMoney(10);
  player().SetMoney(-5);
  // The saved amount does not fit an int and the sum must not wrap round, so adding 10 announces
  // INT_MAX. A negative amount is announced as 0.
  EXPECT_THAT(announced, testing::ElementsAre(INT_MAX, 0));
}

TEST_F(SaveTest, ASaveThatDoesNotParseIsKeptAsideAndCountsAsMissing) {
  // The first text lacks its closing brace; the second is valid JSON but not an object.
  for (const char* text : {R"({"tutorialDone": true, "money": 5)", "[1]"}) {
    LaunchWith(text);
    EXPECT_FALSE(player().tutorialDone);
    player().TutorialDone();
    // The 5 coins in the first text must not be picked up, since nothing of an unreadable save is
    // used.
    EXPECT_EQ(Saved()["money"], 0);
    // The new save has by now replaced the text under the usual key, so this copy is all that is
    // left of it.
    EXPECT_EQ(device.preferences.GetString("PLAYERDATA_JSON_UNREADABLE"), text);
  }
}

TEST_F(SaveTest, OlderVersionsAreMigrated) {
  // Before version 4 the coins are raised to 13, not increased by it: 5 becomes 13 and 40 stays.
  // Clothes are lost up to 4.0.5 and kept from 4.1.0 on. An empty or garbled version changes
  // nothing.
  const struct {
    const char* version;
    int coins, coinsAfter;
    bool keepsClothes;
  } cases[] = {{"3.9", 5, 13, false}, {"3.9", 40, 40, false}, {"4.0.5", 5, 5, false},
               {"4.1.0", 5, 5, true}, {"", 40, 40, true},     {"garbled", 40, 40, true}};
  for (const auto& [version, coins, coinsAfter, keepsClothes] : cases) {
    SCOPED_TRACE(version);
    // The doubled braces are fmt's way of writing a single one.
    LaunchWith(fmt::format(R"({{"tutorialDone": true, "lastAppVersion": "{}", "money": {},
        "babies": [{{"babyName": 0, "topId": 9, "hungryLevel": 0.9}}],
        "tops": [{{"item": 9, "itemData": {{"purchased": true}}}}]}})",
                           version, coins));
    player().ManageVersionChangeData();
    // Relaunching after the migration shows that its result was saved and not merely held in
    // memory.
    Relaunch();
    EXPECT_EQ(player().money(), coinsAfter);
    EXPECT_EQ(player().itemManager->GetTop(TopItems::Top010)->itemData.purchased, keepsClothes);
    // Once its top is no longer owned, the doll must not go on wearing it. The hunger shows that
    // the rest of the record is left alone.
    EXPECT_EQ(doll().topId, keepsClothes ? 9 : -1);
    EXPECT_EQ(doll().hungryLevel, 0.9f);
  }
}

}  // namespace
}  // namespace bawl
