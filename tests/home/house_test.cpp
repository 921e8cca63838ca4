// A visit to a house, played by touch, with the moments at which a child's fingers could break it.
#include "app/data/happiness_gifts_info.h"
#include "app/shell/scene_loader.h"
#include "app/sound/sound_manager.h"
#include "core/events/events_manager.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween_path.h"
#include "engine/ui/ui_image.h"
#include "home/directors/game_director.h"
#include "home/directors/home_director.h"
#include "home/directors/visit.h"
#include "home/doll/character_controller.h"
#include "home/hud/panel_game.h"
#include "home/tasks/task_manager.h"
#include "home/walking/path_director.h"
#include "home/walking/spare/path_controller.h"
#include "tests/app/menu/island_test.h"

namespace bawl {
namespace {

using Structs::Activities;
using Structs::Babies;
using Structs::Zones;
using testing::ElementsAre;

// The constructor walks in, so each of these tests begins inside Pimbra's house with the loading
// panel gone. Tests that leave or restart call Enter again themselves.
struct HouseTest : IslandTest {
  HouseTest() { Enter(); }

  void Enter() { Play("tap Pimbra/Enter\nuntil scene 300-Home\nuntil gone PanelLoading"); }
  void AwaitIsland() { Play("until scene 200-WorldParvenne\ninclude parts/settle-on-island.play"); }
  // Expects a task of this type in the current list; the result of the search is used without a
  // check.
  static int Progress(TaskType type) {
    return std::ranges::find(TaskManager::instance->tasks, type, &TaskProgress::type)->currentProgress;
  }
};

TEST_F(HouseTest, EveryGiftOnTheLadderHasAPicture) {
  Resources& resources = engine().resources();
  const auto ladder = ReadData<HappinessGiftsInfo>(resources);
  // With an empty ladder the loop below would pass without having looked at a picture.
  ASSERT_FALSE(ladder.gifts.empty());
  for (const auto& gift : ladder.gifts) EXPECT_TRUE(Sprite::Find(resources, gift.icon())) << gift.icon();
}

TEST_F(HouseTest, FromTheFoodToTheBathEveryStageIsAnnouncedInOrder) {
  // She has to have arrived before the listeners are added, or this first walk would be recorded
  // as well.
  Play("tap PanelGame/Food\nuntil walking == 0");
  std::vector<std::string> stages;
  const Object listener;
  for (const auto& [event, name] : {std::pair(&EventsManager::OnPlayExitPoint, "leave"),
                                    {&EventsManager::OnCompleteExitPoint, "left"},
                                    {&EventsManager::OnPlayEnterPoint, "enter"},
                                    {&EventsManager::OnCompleteEnterPoint, "entered"}}) {
    // The name is captured by value because the loop's pair is gone by the time the event fires;
    // the list of stages is shared by reference.
    event->Subscribe(listener,
                     [&, name](Zones, Activities activity) { stages.push_back(name + (" " + ToString(activity))); });
  }
  EventsManager::OnPlayPath.Subscribe(listener,
                                      [&](Zones, Zones to, Activities) { stages.push_back("walk " + ToString(to)); });

  PathDirector& paths = *HomeDirector::instance->pathDirector;
  EXPECT_TRUE(paths.MoveTo(Zones::Bathroom, Activities::Bath));
  // Refused while the first move is under way, and it must leave no trace in the stages.
  EXPECT_FALSE(paths.MoveTo(Zones::Bedroom, Activities::Sleep));
  Play("until walking == 0\nexpect gone PanelFeed");
  EXPECT_THAT(stages, ElementsAre("leave Food", "left Food", "walk Bathroom", "enter Bath", "entered Bath"));
}

TEST_F(HouseTest, AFoodTappedDuringAFeedingCostsNothing) {
  // The coins are remembered after the cherry, so what is compared is the cost of the cupcake
  // alone. It is tapped while she still eats, and after 4 seconds neither coins nor a second
  // feeding may have been counted.
  Play(
      "tap PanelGame/Food\ntap PanelFeed/Cherry\nremember coins\ntap PanelFeed/Cupcake\nwait 4\nexpect coins == "
      "was.coins");
  EXPECT_EQ(Progress(TaskType::Feed), 1);
}

TEST_F(HouseTest, TheLastMouthfulEarnsHappinessEvenIfThePanelIsClosedFirst) {
  // So nearly full that this one bottle completes the bar. The panel closes 0.7 seconds into the
  // feeding, and happiness must still reach 1.
  visit::Record().hungryLevel = 0.95f;
  Play("tap PanelGame/Food\ntap PanelFeed/Bottle\nwait 0.7\ntap PanelFeed/Back\nuntil happiness == 1");
}

TEST_F(HouseTest, GoingHomeAsTheFeedingPanelOpensLeavesNothingOverTheIsland) {
  // Going home is tried at several moments of the panel's opening, from the very frame of the tap
  // to 12 frames later, as a delayed step could show the panel after the house is left.
  for (int frames : {0, 4, 6, 8, 12}) {
    Play("tap PanelGame/Food");
    session.RunFor(frames * play::Session::kFrameTime);
    visit::Hud().OnClickHome();
    AwaitIsland();
    Play("expect gone PanelFeed\nexpect gone PanelGame");
    Enter();
  }
}

TEST_F(HouseTest, TheWardrobeIsNotLeftOpenByAWalkThatNeverGetsThere) {
  // The first tap sets her walking, so the wardrobe is asked for on the way and must not be marked
  // as open.
  Play("tap PanelGame/Right\ntap PanelGame/Dress");
  EXPECT_FALSE(GameDirector::instance->wardrobeOpened) << "dropped during a walk";
  Play("until walking == 0\ntap PanelGame/Food\nuntil walking == 0");
  // Called from the food point, this just makes her step away from it. The next request, made
  // where she then stands, opens the wardrobe.
  HomeDirector::instance->OnClickDress();
  Play("until walking == 0");
  EXPECT_FALSE(GameDirector::instance->wardrobeOpened) << "it only stepped off the food point";
  Play("tap PanelGame/Dress");
  EXPECT_TRUE(GameDirector::instance->wardrobeOpened);
}

TEST_F(HouseTest, AHouseLeftInMidBathEndsItsWaterAndItsPauseAndStillPays) {
  Play("tap PanelGame/Bath\nuntil walking == 0\ndrag Sponge Baby/Skull Baby/Chest 2\ntap Shower\nremember coins");
  // Leaving the bath brings up the gift, which slows time while the shower still sounds. Going to
  // the island now has to undo both and pay the coin that nobody accepted.
  Play("tap PanelGame/Left\nuntil visible CoinGiftPopup/Take\nexpect timeScale < 1");
  EXPECT_TRUE(SoundManager::instance->IsClipSounding(SoundBank::shower));
  GameDirector::instance->OnGoWorld();
  AwaitIsland();
  Play("expect timeScale == 1\nexpect coins == was.coins+1");
  EXPECT_FALSE(SoundManager::instance->IsClipSounding(SoundBank::shower));
}

// Ads were refused on the first run: nothing may offer one, or a child waits for coins or food that never come.
TEST_F(HouseTest, WithAdsRefusedTheCoinGiftAndTheFoodsOfferNoAd) {
  Play("tap PanelGame/Bath\nuntil walking == 0\ndrag Sponge Baby/Skull Baby/Chest 2\ntap Shower\nremember coins");
  Play("until visible CoinGiftPopup/Take\nexpect gone CoinGiftPopup/Watch\nexpect visible CoinGiftPopup/Accept");
  Play("tap CoinGiftPopup/Accept\nuntil coins == was.coins+1");

  player().SetMoney(1);
  Play("until walking == 0\ntap PanelGame/Food\nuntil walking == 0\nexpect gone PanelFeed/Cupcake/Ad");
  // One coin does not pay for the cupcake, so the tap neither feeds her nor spends anything, and
  // no ad starts loading in its place. The bottle below can still be had.
  Play("tap PanelFeed/Cupcake\nwait 0.1\nexpect gone AdLoading\nwait 3\nexpect coins == 1");
  EXPECT_EQ(Progress(TaskType::Feed), 0);
  Play("tap PanelFeed/Bottle\nwait 0.5");
  EXPECT_EQ(Progress(TaskType::Feed), 1);
}

TEST_F(HouseTest, ARefusedMinigameCreditsNothingAndAKilledShakeLeavesTheBarInPlace) {
  PanelGame& hud = visit::Hud();
  const Node& frame = *hud.energyBar->node().parent();
  const Vec3 rest = frame.LocalPosition();
  Play("tap PanelGame/Sleep");
  // Twice, because a shake that was cut short could leave the bar displaced and the next one would
  // then take that as its place of rest.
  for (int shake = 0; shake < 2; ++shake) {
    ASSERT_TRUE(session.RunUntil([&] { return frame.LocalPosition() != rest; }, 15));
    // While blocked, the minigame is refused: the click ends the shake at once and earns no
    // progress on the play task.
    GameDirector::instance->gameBlocked = true;
    hud.OnClickMinigame();
    EXPECT_EQ(frame.LocalPosition(), rest);
  }
  EXPECT_EQ(Progress(TaskType::Play), 0);
}

TEST_F(HouseTest, ADollWithEveryNeedMetWritesALetterAfterARestartAndThenGrowsHungryAgain) {
  BabyInfo& doll = visit::Record();
  doll.hungryLevel = doll.sleepLevel = doll.dirtyLevel = 1;
  // No letter may appear during the visit itself; it waits for the restart after the skipped time.
  Play("tap Room/Pacifier\nuntil happiness == 1\nwait 6\nexpect gone PanelLetter\nskip 240\nrestart");
  AwaitIsland();
  Enter();
  // From 1, hunger has dropped by more than half, and energy by between 0.3 and 0.7.
  Play("tap PanelLetter/Accept\ntap PanelGifts/Accept\nexpect hunger < 0.5\nexpect energy < 0.7\nexpect energy > 0.3");
  // Asked for again, since the reference above was bound before the restart.
  EXPECT_FALSE(visit::Record().hasLetter);
}

TEST_F(HouseTest, TheSpareControllerTakesTheDollToBedAndBackByItself) {
  const HomeDirector& home = *HomeDirector::instance;
  Node& node = home.node().AddChild("Spare");
  auto& spare = node.Add<PathController>();
  spare.character = home.character;
  const Vec3 playroom = home.pathDirector->GetInitPos(Zones::Room), bedroom(-6, 0, 0);
  for (const auto& [from, to] : {std::pair(Zones::Room, Zones::Bedroom), {Zones::Bedroom, Zones::Room}}) {
    auto& path = node.AddChild("Path").Add<TweenPath>();
    path.waypoints = to == Zones::Room ? std::vector{bedroom, playroom} : std::vector{playroom, bedroom};
    // The second waypoint is where the path leads, so it also serves as the point she starts from
    // there. One node is the end point of both paths.
    spare.paths.push_back({.from = from, .to = to, .path = path, .endPoint = node, .initPoint = path.waypoints[1]});
  }

  spare.MoveToBed();
  spare.MoveToRoom();  // Dropped.
  // Energy reaching 1 shows that the first move went through to sleep and was not turned round by
  // the second.
  Play("until energy == 1");
  EXPECT_EQ(spare.currentActivity, Activities::Sleep);
  spare.MoveToRoom();
  Play("tap CoinGiftPopup/Take\nwait 4");
  EXPECT_LT(glm::distance(home.character->node().Position(), playroom), 0.2f);
}

TEST_F(HouseTest, EveryDollCanBeVisited) {
  const GameInfoManager& info = *GameInfoManager::Instance();
  SceneLoader& loader = *SceneLoader::instance;
  // A switch is refused while another is running, so each one has to finish before the next is
  // asked for.
  const auto settle = [&] { return session.RunUntil([&] { return !loader.IsSwitching(); }, 10); };
  for (const BabyData& doll : info.babies) {
    ASSERT_TRUE(GameDirector::instance->OnGoWorld() && settle());
    ASSERT_TRUE(GameDirector::instance->EnterHouse(false, info.GetHouseSceneIndex(doll.babyName), doll.babyName) &&
                settle());
    EXPECT_TRUE(GameDirector::instance->homeReady) << doll.name;
    // Checked for each doll, so that a scene left loaded by an earlier visit shows up at once.
    Play("expect scenes == 2");
  }
}

using SceneLoaderTest = IslandTest;

TEST_F(SceneLoaderTest, ASecondSwitchIsRefusedBeforeItChangesAnything) {
  Play("tap Pimbra/Enter");
  // The tap has already begun a switch. Both calls must be turned down before they write anything:
  // the house that opens is still 300, and the last world stays 200 and does not become 202.
  EXPECT_FALSE(SceneLoader::instance->LoadWorld(202, "200-WorldParvenne"));
  EXPECT_FALSE(GameDirector::instance->EnterHouse(true, 302, Babies::Kivvia));
  Play("until scene 300-Home\nuntil gone PanelLoading\nexpect scenes == 2");
  EXPECT_EQ(player().lastWorld(), 200);
}

TEST_F(SceneLoaderTest, ASceneThatFailsToLoadEndsOnTheLastIsland) {
  const std::function<void()> switches[] = {[] { GameDirector::instance->EnterHouse(false, 999, Babies::Pimbra); },
                                            [] { SceneLoader::instance->LoadWorld(7, "200-WorldParvenne"); }};
  for (const auto& start : switches) {
    start();
    // The failed load surfaces as an error of the session. Once it is caught the same session
    // plays on, and it must end on the island with the menu unblocked and world 7 not recorded.
    EXPECT_THROW(session.RunFor(1), play::PlayError);
    Play("include parts/settle-on-island.play\nexpect scene 200-WorldParvenne\nexpect scenes == 2");
    EXPECT_FALSE(menu().menuBlocked);
    EXPECT_EQ(player().lastWorld(), 200);
  }
}

}  // namespace
}  // namespace bawl
