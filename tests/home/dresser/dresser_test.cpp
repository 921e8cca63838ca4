// The wardrobe of a house, played by touch.
#include "home/directors/game_director.h"
#include "home/directors/home_director.h"
#include "home/directors/visit.h"
#include "home/dresser/panel_dresser.h"
#include "home/walking/path_director.h"
#include "tests/app/menu/island_test.h"

namespace bawl {
namespace {

using namespace Structs;

struct DresserTest : IslandTest {
  void OpenWardrobeOf(Babies doll) {
    GameDirector::instance->EnterHouse(true, GameInfoManager::Instance()->GetHouseSceneIndex(doll), doll);
    // Waiting for the loading panel to appear comes first; otherwise "gone" would already hold
    // before the switch had begun.
    Play("until visible PanelLoading\nuntil gone PanelLoading\ntap PanelGame/Dress");
  }
};

TEST_F(DresserTest, GarmentsToggleInTheirOwnSlotsAndACostumeStaysOn) {
  // Marked as bought, so that the tap puts the wand on and no purchase gets in the way.
  player().itemManager->GetHandsAccesory(HandsItems::LH_MetalWand)->itemData.purchased = true;
  OpenWardrobeOf(Babies::Pimbra);
  // A reference to the live record, so the checks below see what each tap has changed.
  const BabyInfo& doll = visit::Record();

  Play("tap Grid/Body002");
  EXPECT_EQ(doll.bodyId, ToInt(BodyItems::Body002));
  // A second tap on a worn garment takes it off.
  Play("tap Grid/Body002\nexpect gone Grid/Body002/Worn");
  EXPECT_EQ(doll.bodyId, BabyInfo::kNothing);

  Play("expect visible Tabs/HandsAccesory/New\ntap Tabs/HandsAccesory\ntap Grid/LH_MetalWand\ntap Grid/RH_Cupcake");
  Play("expect gone Tabs/HandsAccesory/New");
  // Both are hands items, but each hand keeps its own slot, so the cupcake does not replace the
  // wand.
  EXPECT_EQ(doll.leftHandAccesoryId, ToInt(HandsItems::LH_MetalWand));
  EXPECT_EQ(doll.rightHandAccesoryId, ToInt(HandsItems::RH_Cupcake));

  Play("tap Tabs/Costume\nexpect gone Grid/CostumeTusselle000\ntap Grid/CostumePimbra000");
  EXPECT_EQ(doll.costumeId, ToInt(CostumeItems::CostumePimbra000));

  Play("tap PanelDresser/Reset");
  EXPECT_EQ(doll.leftHandAccesoryId, BabyInfo::kNothing);
}

TEST_F(DresserTest, ADollCanAlwaysGoBackToTheCostumeSheCameIn) {
  OpenWardrobeOf(Babies::Oswinka);  // Hers is one that is cut for Pimbra, and that Pimbra has to buy.
  // After changing into another costume she gets her first one back, without the purchase popup
  // that its price would otherwise bring.
  Play("tap Tabs/Costume\ntap Grid/CostumeYolpa004\ntap Grid/CostumePimbra003\nexpect gone CanAfford");
  EXPECT_EQ(visit::Record().costumeId, ToInt(CostumeItems::CostumePimbra003));
}

// Ads were refused on the first run, so the popup offers none.
TEST_F(DresserTest, TooFewCoinsAndNoAdBuyNothing) {
  player().SetMoney(3);
  OpenWardrobeOf(Babies::Pimbra);
  Play("tap Grid/Body003\nexpect gone NoMoney/Buy\nexpect gone NoMoney/Watch\nexpect visible NoMoney/Earn");
  Play("tap NoMoney/Close\nuntil gone NoMoney");
  // Nothing was bought: the price is still shown, the 3 coins are still there, and the wardrobe
  // goes on working.
  Play("expect visible Grid/Body003/Price\nexpect coins == 3\ntap Grid/Body001");
  EXPECT_EQ(visit::Record().bodyId, ToInt(BodyItems::Body001));
}

TEST_F(DresserTest, ClosingIsReportedOnceAndFreesTheDollHoweverSoonItComes) {
  OpenWardrobeOf(Babies::Pimbra);
  Play("until visible PanelDresser");
  // Closed as soon as it is visible, which must still end her activity and let her walk back.
  PanelDresser::instance().HideUI();
  Play("until gone PanelDresser\nuntil walking == 0\nuntil touchable PanelGame/Food");
  EXPECT_EQ(HomeDirector::instance->pathDirector->currentActivity, Activities::None);
  EXPECT_EQ(CountEvents("dresser_closed"), 1);

  Play("tap PanelGame/Dress\nuntil visible PanelDresser");
  // Leaving for the island with the wardrobe open closes it too. The count runs on from the first
  // closing, so 2 means one more report.
  GameDirector::instance->OnGoWorld();
  Play("expect gone PanelDresser\nuntil touchable PanelMain/Map");
  EXPECT_EQ(CountEvents("dresser_closed"), 2);
}

}  // namespace
}  // namespace bawl
