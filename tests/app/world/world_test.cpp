/*
 * Loads island scenes into a test engine and checks what the player finds there: houses, colours,
 * badges, bubbles, the task popup and the analytics sent. GoTo swaps one island for another and
 * keeps the new root in the fixture, and the tests then reach into it or go through the managers'
 * static instances. Several tests turn on the menuBlocked flag of the MenuDirector, which houses
 * and bubbles share.
 */
#include "app/shell/atlas_manager.h"
#include "app/shell/menu_director.h"
#include "app/world/baby_house.h"
#include "app/world/bending_manager.h"
#include "app/world/bubble_spawner.h"
#include "app/world/color_manager.h"
#include "app/world/world_controller.h"
#include "core/events/update_manager.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_image.h"
#include "home/cameras/camera_manager.h"
#include "scenes/world/world_scene.h"
#include "tests/support/player_test.h"

namespace bawl {
namespace {

using Structs::Babies;
using Structs::Moods;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Each name serves both to load a scene and to find its root node afterwards.
const std::string kMeadow = "200-WorldParvenne", kSnow = "201-OrbelWorld", kTropics = "202-WenlooWorld";

class WorldTest : public PlayerTest {
 protected:
  WorldTest() {
    Place<UpdateManager>();
    Place<AtlasManager>();
    Place<MenuDirector>();
    stage->Assemble("Colors", WorldColors);
  }

  void GoTo(const std::string& scene) {
    // The old island stays until the new one has loaded, and goes before the search by name. When
    // the same scene is loaded again both roots have one name, so searching first could find the
    // old one. On the first call there is nothing to destroy.
    const Ref<Node> left = island;
    const auto load = engine().scenes().Load(scene);
    while (!load->done) RunFrames();
    if (left) left->Destroy();
    island = engine().scenes().Find(scene);
  }

  BabyHouse& HouseOf(Babies host) { return island->At(ToString(host)).Require<BabyHouse>(); }

  // Runs frames until some bubble floats. There is no time limit, so an island that makes bubbles
  // must be loaded first.
  Bubble& WaitForBubble() {
    while (true) {
      for (Bubble* bubble : engine().scenes().FindAll<Bubble>()) {
        if (bubble->state == Bubble::State::Floating) return *bubble;
      }
      RunFrames();
    }
  }

  void Tap(const Node& target) {
    const Vec2 pixel = CameraManager::instance->mainCamera->WorldToScreenPoint(target.Position());
    Finger(platform::TouchInput::Phase::Down, pixel);
    Finger(platform::TouchInput::Phase::Up, pixel);
  }

  Ref<Node> island;
};

TEST_F(WorldTest, EachIslandHousesItsOwnHostsInItsOwnColours) {
  std::vector<size_t> houses;
  for (const std::string& scene : {kMeadow, kSnow, kTropics}) {
    GoTo(scene);
    const auto& controller = *island->GetBelow<WorldController>();
    houses.push_back(controller.babyHouses.size());
    for (const Ref<BabyHouse>& house : controller.babyHouses) {
      // The world in the host's record has to agree with the world of the island where the house
      // stands.
      EXPECT_EQ(info().GetWorldByBaby(house->idBaby), controller.world);
    }
    EXPECT_EQ(ColorManager::instance->currentPalette->world, controller.world);
    EXPECT_EQ(engine().renderer().globals.GetColor("_ColorTop"), ColorManager::instance->currentPalette->skTop);
  }
  EXPECT_THAT(houses, ElementsAre(3, 2, 4));

  const auto sky = engine().renderer().sky;
  // No world has no colours of its own, so the sky must stay as it was.
  ColorManager::instance->ChangeColors(Structs::Worlds::None);
  EXPECT_EQ(engine().renderer().sky, sky);
}

TEST_F(WorldTest, BadgesFollowTheDollsRecord) {
  GoTo(kMeadow);
  BabyHouse& house = HouseOf(Babies::Pimbra);
  struct Case {
    float three, fourth;
    Moods mood;
  };
  // The cases sit on either side of a limit. With three levels at 1, a fourth of 0.97 is still
  // Superhappy and 0.95 only Happy. With all at 0.45 the mood is Notgreat, and one level at 0.44
  // makes it Sad.
  for (const auto& [three, fourth, mood] : {Case{1, 0.97f, Moods::Superhappy}, Case{1, 0.95f, Moods::Happy},
                                            Case{0.45f, 0.45f, Moods::Notgreat}, Case{0.45f, 0.44f, Moods::Sad}}) {
    doll().dirtyLevel = doll().hungryLevel = doll().sleepLevel = three;
    doll().boringLevel = fourth;
    house.ShowMood();
    EXPECT_EQ(house.moodIcon->sprite()->name, "Icon_Mood" + ToString(mood));
    EXPECT_EQ(house.glow->IsActive(), mood == Moods::Superhappy);
  }

  // Having a letter is not enough: the icon appears only once showLetter is set too.
  doll().hasLetter = true;
  house.ShowMood();
  EXPECT_FALSE(house.letterIcon->node().IsActive());
  doll().showLetter = true;
  house.ShowMood();
  EXPECT_TRUE(house.letterIcon->node().IsActive());
}

TEST_F(WorldTest, ReportsANewIslandButNotAReturnToTheSameOne) {
  // Discards the events sent so far, so that the next check sees only those of the first visit.
  TakeAnalytics();
  GoTo(kMeadow);
  EXPECT_THAT(TakeAnalytics(), ElementsAre(AllOf(HasSubstr("island_accessed"), HasSubstr("app_open"))));

  // A click on a house while the menu is blocked does not count as the player doing something.
  MenuDirector::instance->menuBlocked = true;
  HouseOf(Babies::Pimbra).OnClickHouse();
  EXPECT_FALSE(WorldController::playerInteractedSinceEntry);

  // The meadow is loaded again after 90.6 seconds and reports nothing. The stay also runs on
  // through that return, as the event on leaving for the snow gives it as 91.
  device.clock.Advance(90.6);
  GoTo(kMeadow);
  EXPECT_THAT(TakeAnalytics(), ElementsAre());

  WorldController::latestAccessMethod = WorldController::AccessMethod::arrow;
  GoTo(kSnow);
  EXPECT_THAT(TakeAnalytics(),
              ElementsAre(AllOf(HasSubstr("island_accessed"), HasSubstr("OrbelWorld"), HasSubstr("arrow")),
                          AllOf(HasSubstr("island_left"), HasSubstr("WorldParvenne"), HasSubstr("91"))));
}

TEST_F(WorldTest, OffersTheTasksOnceInARunAndOnlyOverAnIsland) {
  Node& popup = Place().node().SetActive(false);
  MenuDirector::instance->taskPopup = popup.Require<Component>();
  GoTo(kMeadow);
  // The island goes before the 2.1 seconds are up, so no popup may show. That must not use up the
  // one offer of the run, which the tropics still get.
  island->Destroy();
  RunFor(2.1);
  EXPECT_FALSE(popup.IsActive());

  GoTo(kTropics);
  RunFor(2.1);
  EXPECT_TRUE(popup.IsActive());

  popup.SetActive(false);
  GoTo(kSnow);
  RunFor(2.1);
  EXPECT_FALSE(popup.IsActive());
}

TEST_F(WorldTest, BendingOffKeepsItsCurvatureButOnlyItsOwnKeyword) {
  GoTo(kMeadow);
  BendingManager::Instance()->bending = BendingManager::bendingType::off;
  BendingManager::Instance()->SetCurvature(5);
  EXPECT_EQ(engine().renderer().globals.GetFloat("_Curv"), 5);
  // The list must hold this keyword alone, so that of any other bending mode has to be gone.
  EXPECT_THAT(engine().renderer().globals.keywords(), ElementsAre("_BENDMODE_OFF"));
}

TEST_F(WorldTest, ATappedBubbleBlocksTheMenuWhileItPopsAndGoesBackToItsPool) {
  GoTo(kMeadow);
  Bubble& bubble = WaitForBubble();
  const auto& pool = *bubble.node().GetAbove<BubbleSpawner>()->pool;
  // Counted while the bubble is out of the pool, so its return makes one more.
  const int free = pool.AvailableObjects();
  Tap(bubble.node());
  EXPECT_EQ(bubble.state, Bubble::State::Exploted);
  EXPECT_TRUE(MenuDirector::instance->menuBlocked);
  RunFor(0.5);
  EXPECT_FALSE(MenuDirector::instance->menuBlocked);
  EXPECT_FALSE(bubble.IsActive());
  EXPECT_EQ(pool.AvailableObjects(), free + 1);
}

TEST_F(WorldTest, ABubbleReleasesOnlyTheBlockThatItMade) {
  GoTo(kMeadow);
  Bubble& untouched = WaitForBubble();
  // The test sets this block itself, and a bubble that leaves without being tapped must not lift
  // it.
  MenuDirector::instance->menuBlocked = true;
  while (untouched.IsActive()) RunFrames();
  EXPECT_TRUE(MenuDirector::instance->menuBlocked);

  MenuDirector::instance->menuBlocked = false;
  Tap(WaitForBubble().node());
  // An assertion, since the last check would prove nothing if the tap had not blocked the menu.
  ASSERT_TRUE(MenuDirector::instance->menuBlocked);
  // The bubble is destroyed in the middle of its pop, and has to lift its block on the way out.
  island->Destroy();
  EXPECT_FALSE(MenuDirector::instance->menuBlocked);
}

}  // namespace
}  // namespace bawl
