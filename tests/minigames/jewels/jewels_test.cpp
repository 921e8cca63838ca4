// The jewel box, entered from Wrenaby's house and played by touch.
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "home/cameras/camera_manager.h"
#include "home/directors/game_director.h"
#include "minigames/jewels/jewell.h"
#include "minigames/jewels/jewell_container.h"
#include "minigames/jewels/jewells_manager.h"
#include "tests/app/menu/island_test.h"

namespace bawl {
namespace {

struct JewelsTest : IslandTest {
  JewelsTest() {
    Play("tap PanelMain/PreviousWorld\nuntil scene 202-WenlooWorld\nuntil gone PanelVideo");
    Play("include parts/settle-on-island.play\ntap Wrenaby/Enter\nuntil gone PanelLoading");
    Play("tap PanelGame/Minigame\nuntil scene 403-GameJewells\nuntil touchable StartPopup/Start");
  }

  static JewellsManager& box() { return *JewellsManager::instance; }
  static const Jewell* Gem(const char* name) {
    for (const Ref<Jewell>& gem : box().jewells) {
      if (gem->node().name == name) return gem.Get();
    }
    return nullptr;
  }
  static Vec3 GemAt(const char* name) { return Gem(name) ? Gem(name)->node().Position() : Vec3(kInfinity); }
};

TEST_F(JewelsTest, NoGemMovesUnderTheStartPopupOrThroughTheCloseButton) {
  const Vec3 home = GemAt("GemStar");
  Play("drag 30%,30% 50%,50% 0.5\ndrag 70%,20% 40%,60% 0.5");
  Play("tap StartPopup/Start\nuntil jewelsCovered == 6");
  // The shuffle has put every gem in its place by now.
  const Vec3 shuffled = GemAt("GemStar");
  // A stroke that begins on the exit popup's shade, right over the gem.
  const Vec3 onScreen = CameraManager::instance->mainCamera->WorldToScreenPoint(shuffled);
  Play("tap PanelJewellsGame/Back\nwait 0.5");
  session.Stroke(Vec2(onScreen), Vec2(onScreen) + Vec2(0, 150), 0.5);
  EXPECT_EQ(GemAt("GemStar"), shuffled);
  Play("tap ExitPopup/Stay\nwait 0.5");
  EXPECT_EQ(box().held(), nullptr);
  EXPECT_NE(home, Vec3(kInfinity));
  // The first pick, with no glow yet, is an ordinary one, and each gem goes into its own recess even where it brushes a
  // neighbouring one on the way or as it is let go.
  for (const char* shape : {"Star", "Pentagon", "Rectangle", "Triangle", "Sphere", "Cube"}) {
    const int before = std::ranges::count_if(box().jewellContainers, [](const auto& slot) { return slot->filled; });
    Play(std::string("drag Gem") + shape + " Slot" + shape + " 0.6\nwait 0.4");
    EXPECT_EQ(std::ranges::count_if(box().jewellContainers, [](const auto& slot) { return slot->filled; }), before + 1)
        << shape;
  }
}

TEST_F(JewelsTest, TheGlowIsOnALooseGemThatFitsAndLeavingAtOnceAfterADropLeavesNothingBehind) {
  Play("tap StartPopup/Start\nuntil jewelsCovered == 6");
  for (const char* shape : {"Cube", "Sphere", "Triangle", "Rectangle", "Pentagon"}) {
    Play(std::string("drag Gem") + shape + " Slot" + shape + " 0.6\nwait 0.4");
  }
  Play("expect jewelsFilled == 5\nwait 6\nexpect jewelsGlowing == 1");
  ASSERT_TRUE(box().glowing());
  EXPECT_EQ(box().glowing()->node().name, "GemStar");
  EXPECT_FALSE(box().glowing()->finished);

  // A wrong drop starts the box's short refusal; leaving in that moment ends it with the box.
  Play(
      "drag GemStar SlotCube 0.4\ntap PanelJewellsGame/Back\ntap ExitPopup/Leave\nuntil touchable "
      "PanelGame/Minigame\nwait 1");
  EXPECT_FALSE(JewellsManager::instance);
  EXPECT_EQ(CountEvents("minigame_abandoned"), 1);
  EXPECT_EQ(CountEvents("minigame_completed"), 0);
}

// The refusal after a drop is the box's own wait: leaving while it runs takes it away with the box, and nothing
// writes into the box once it is gone.
TEST_F(JewelsTest, LeavingDuringTheRefusalAfterADropLeavesNoWaitBehind) {
  Play("tap StartPopup/Start\nuntil jewelsCovered == 6\ndrag GemStar SlotCube 0.4");
  ASSERT_FALSE(box().canEnterJewell);
  // What the exit popup's Leave does, at once, so that the box goes before its wait is over.
  ASSERT_TRUE(GameDirector::instance->ExitMinigame());
  Play("until touchable PanelGame/Minigame\nwait 1");
  EXPECT_FALSE(JewellsManager::instance);
}

// A gem that a recess turns away goes home in one flight, never back towards the recess on the way.
TEST_F(JewelsTest, ATurnedAwayGemFliesStraightHome) {
  Play("tap StartPopup/Start\nuntil jewelsCovered == 6\ndrag GemCube SlotStar 0.6");
  const Jewell& gem = *Gem("GemCube");
  float away = glm::distance(gem.node().Position(), gem.initPos);
  ASSERT_GT(away, 0.1f);
  for (int frame = 0; frame < 30; ++frame) {
    session.RunFrame();
    const float now = glm::distance(gem.node().Position(), gem.initPos);
    EXPECT_LE(now, away + 1e-4f) << "frame " << frame;
    away = now;
  }
  EXPECT_LT(away, 1e-3f);
  EXPECT_FALSE(gem.finished);
}

// Two gems of one shape and two recesses for it: once the first of them is seated, the hint must go to the other.
TEST_F(JewelsTest, TheHintPassesOverASeatedGemOfTheOpenRecessShape) {
  box().jewells[1]->jewellType = Structs::JewellTypes::Cube;
  box().jewellContainers[1]->jewellType = Structs::JewellTypes::Cube;
  Play("tap StartPopup/Start\nuntil jewelsCovered == 6");
  for (const char* shape : {"Cube", "Triangle", "Rectangle", "Pentagon", "Star"}) {
    Play(std::string("drag Gem") + shape + " Slot" + shape + " 0.6\nwait 0.4");
  }
  Play("expect jewelsFilled == 5\nwait 6\nexpect jewelsGlowing == 1");
  ASSERT_TRUE(box().glowing());
  EXPECT_EQ(box().glowing()->node().name, "GemSphere");
}

}  // namespace
}  // namespace bawl
