// The boat ride: its sums, its score label, and whole rides played by touch from the island's selector.
#include "app/data/data_reader.h"
#include "app/sound/sound_manager.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "home/cameras/camera_manager.h"
#include "home/doll/baby_skin_manager.h"
#include "minigames/boat/barrel.h"
#include "minigames/boat/boat_controller.h"
#include "minigames/boat/boat_info.h"
#include "minigames/boat/boat_manager.h"
#include "minigames/boat/panel_boat_game.h"
#include "tests/app/menu/island_test.h"

namespace bawl {
namespace {

using Structs::BoatPositions;
using Structs::Operations;
using Phase = BoatManager::Phase;

// Results are held between 0 and 99,999, and the equation is worked backwards from the result
// rather than from the old score. So 7 divided by 2 gives 3 and reads 6÷2, while 2 minus 5 stops
// at 0 and reads 5-5. Dividing by 0 gives 0. The last case has a product far beyond 32 bits, which
// must be capped and not wrap round.
TEST(BoatSums, KeepWithinWhatTheLabelShowsAndReadAsTheirOwnEquation) {
  struct Case {
    int score;
    Operations operation;
    int value;
    int result;
    const char* equation;
  };
  const Case cases[] = {
      {1, Operations::Sum, 2, 3, "1+2"},
      {7, Operations::Divide, 2, 3, "6÷2"},
      {2, Operations::Subtract, 5, 0, "5-5"},
      {0, Operations::Multiply, 4, 0, "0x4"},
      {5, Operations::Divide, 0, 0, "0÷0"},
      {99'998, Operations::Sum, 5, 99'999, "99994+5"},
      // A child who keeps to the doubling barrels reaches the top, and stays there.
      {70'000, Operations::Multiply, 3, 99'999, "33333x3"},
      {99'999, Operations::Multiply, 2'000'000'000, 99'999, "0x2000000000"},
  };
  for (const Case& sum : cases) {
    SCOPED_TRACE(sum.equation);
    const int result = boat::ApplyOperation(sum.score, sum.operation, sum.value);
    EXPECT_EQ(result, sum.result);
    EXPECT_EQ(boat::Equation(result, sum.operation, sum.value), sum.equation);
  }
}

TEST(BoatInfoData, KeepsNoughtOutOfTheMultiplyingAndDividingBarrels) {
  // Builds a complete boat_info text in which only the second operation and its least value vary,
  // so a throw can be put down to that pair. The doubled braces are fmt's way of writing a single
  // one.
  const auto read = [](const char* operation, int least) {
    const std::string text = fmt::format(
        R"({{"roadSeparations": 1.55, "boatTurnDuration": 0.5, "speed": 3, "timeToEnd": 60,
            "spawns": [{{"pos": "Bot", "minTime": 1, "maxTime": 2}}, {{"pos": "Mid", "minTime": 1, "maxTime": 2}},
                       {{"pos": "Top", "minTime": 1, "maxTime": 2}}],
            "operationValues": [{{"operation": "Sum", "minValue": 0, "maxValue": 3}},
                                {{"operation": "{}", "minValue": {}, "maxValue": 3}}],
            "operationColors": []}})",
        operation, least);
    return DataReader::Parse<BoatInfo>(text, "boat_info.json");
  };
  EXPECT_NO_THROW(read("Subtract", 0));
  EXPECT_NO_THROW(read("Multiply", 1));
  EXPECT_THROW(read("Multiply", 0), DataError);
  EXPECT_THROW(read("Divide", 0), DataError);
}

// Each test begins at the start popup with the ride not yet begun. The ride's data is one shared
// instance, so it is shortened before the game is opened and put back by the destructor, or later
// tests would get the fast ride too.
struct BoatTest : IslandTest {
  BoatTest() {
    OfferMinigames({Structs::MiniGames::Boat});
    // A short and fast ride: 1 s of barrels, which take 2 s to cross the river.
    info().timeToEnd = 1;
    info().speed = 10;
    Play("tap PanelMain/NextWorld\nuntil scene 201-OrbelWorld\ninclude parts/settle-on-island.play");
    Play("tap PanelMain/Minigames\ntap PanelMinigamesSelector/Minigame\nuntil touchable StartPopup/Start");
  }
  ~BoatTest() override { info() = saved; }

  static BoatInfo& info() { return *BoatInfo::Instance(); }
  static BoatManager& ride() { return *BoatManager::instance; }
  static PanelBoatGame& panel() { return *ride().panelBoat; }
  static std::string scoreText() { return panel().scoreLabel->text(); }
  // Counts channels rather than asking whether the wind sounds, so that a second copy playing over
  // the first is noticed.
  int WindsBlowing() const {
    return static_cast<int>(std::ranges::count_if(SoundManager::instance->effectChannels(), [](const auto& channel) {
      return channel.IsPlaying() && channel.clip() == SoundBank::blizzardAmbient;
    }));
  }
  int IdleChannels() const {
    return static_cast<int>(std::ranges::count_if(SoundManager::instance->effectChannels(),
                                                  [](const auto& channel) { return !channel.IsPlaying(); }));
  }

  // Members are initialised before the constructor's body runs, so this copy is taken before
  // timeToEnd and speed are changed.
  const BoatInfo saved = info();
};

TEST_F(BoatTest, TheLabelEndsOnTheCurrentScoreWhateverIsInFlightAndRestsAfterEveryPunch) {
  Play("tap StartPopup/Start\nwait 0.6");
  ride().score = 5;
  panel().ShowResources(5);
  Play("wait 0.5");
  // The second burst leaves half a second after the first, and a plain update to 9 follows at
  // once. The 9 must wait for both bursts, or the label would jump back to 10 when the second
  // lands.
  ride().score = 10;
  panel().ShowResources(10);
  ride().score = 9;
  panel().UpdateScore(9);
  // The first burst lands while the second still flies, and each shows what it carried.
  Play("wait 1.8");
  // 2.3 seconds after the first burst set out and 1.8 after the second, so only the first has
  // landed.
  EXPECT_EQ(scoreText(), "5");
  Play("wait 0.6");
  EXPECT_EQ(scoreText(), "10");
  Play("wait 0.3");
  // The 10 is left on show for a moment before the waiting 9 replaces it.
  EXPECT_EQ(scoreText(), "9");

  // A newer score drops an older one that was waiting to be shown.
  panel().ShowResources(12);
  panel().UpdateScore(11);
  Play("wait 2.3");
  EXPECT_EQ(scoreText(), "12");
  // The 11 is still waiting behind the 12 at this point. The 4 takes its place, so half a second
  // later the label reads 4.
  panel().UpdateScore(4);
  Play("wait 0.5");
  EXPECT_EQ(scoreText(), "4");

  // A punch on top of one that still swings settles at the label's own size.
  panel().UpdateScore(5);
  Play("wait 0.1");
  panel().UpdateScore(6);
  Play("wait 0.7");
  EXPECT_NEAR(panel().scorePunch->LocalScale().x, 1, 1e-4f);
}

TEST_F(BoatTest, NothingComesAfterTheEndAndTheBoatDocksInTheMiddleFromALaneChange) {
  // Equal bounds take the chance out of the spawning, which makes the moments below predictable.
  for (BoatInfo::SpawnInfo& lane : info().spawns) lane.minTime = lane.maxTime = 0.7f;
  Play("tap StartPopup/Start\nuntil boatPhase == 2");
  const int onRiver = ride().spawner->BarrelsOnRiver();
  // Each lane began a wait at 0.7 s that ends after the barrels stopped.
  Play("wait 1");
  // Barrels may leave the river during the wait, so the count may fall but not rise.
  EXPECT_LE(ride().spawner->BarrelsOnRiver(), onRiver);

  // Steered away just before the ride sends it home, the boat is still turning when that moment comes.
  Play("wait 0.85");
  ride().boatController->TapTop();
  Play("until boatPhase == 3");
  // Makes sure that the case is really met: had the turn already ended, the docking check would
  // prove little.
  EXPECT_TRUE(ride().boatController->moving);
  const int score = ride().score;
  Play("until boatPhase == 5");
  EXPECT_EQ(ride().boatController->boatPosition, BoatPositions::Mid);
  // The lanes lie along z with the middle one at 0, so the position is checked as well as the name
  // of the lane.
  EXPECT_NEAR(ride().boatController->node().LocalPosition().z, 0, 1e-4f);
  // Nothing may add to or take from the score once the boat has been sent home.
  EXPECT_EQ(ride().score, score);
}

TEST_F(BoatTest, TenReplaysHoldOneWindAndLeaveTheIslandItsOwn) {
  // The wind already blows under the start popup, before any ride.
  ASSERT_EQ(WindsBlowing(), 1);
  for (int replay = 0; replay < 10; ++replay) {
    Play("tap StartPopup/Start\nuntil boatPhase == 5\ntap CoinGiftPopup/Take\ntap FinishPopup/Replay");
    Play("until touchable StartPopup/Start");
    ASSERT_EQ(WindsBlowing(), 1) << "after replay " << replay + 1;
  }
  // A ride that failed to give back its channels would use them up over ten replays, even if the
  // wind itself were counted right.
  EXPECT_GE(IdleChannels(), 6);
  // The eleventh ride is given up, which accounts for the one abandoned event beside the ten
  // completed.
  Play("tap StartPopup/Start\ntap PanelBoatGame/Back\ntap ExitPopup/Leave\nuntil scene 201-OrbelWorld");
  Play("include parts/back-to-island.play");
  EXPECT_EQ(WindsBlowing(), 1);
  EXPECT_EQ(CountEvents("minigame_abandoned"), 1);
  EXPECT_EQ(CountEvents("minigame_completed"), 10);
}

TEST_F(BoatTest, KivviaTurnsFromTheWheelToTheChildAtABarrelTakenAtTheIslandAndAtTheEnd) {
  // Degrees between where she faces and the shot's eye, across the water.
  const auto awayFrom = [](int shot) {
    const Node& kivvia = ride().babySkinManager->node();
    const Vec3 eye = CameraManager::instance->cameras.at(shot)->node().Position() - kivvia.Position();
    const Vec2 facing = glm::normalize(Vec2(kivvia.Forward().x, kivvia.Forward().z));
    return glm::degrees(std::acos(glm::dot(facing, glm::normalize(Vec2(eye.x, eye.z)))));
  };
  EXPECT_LT(awayFrom(0), 20);
  Play("tap StartPopup/Start\nwait 0.6");
  EXPECT_GT(awayFrom(0), 150);
  // The barrel is handed over directly, so the test need not steer into one. She looks round half
  // a second after the score rises and is back at the wheel two seconds after it.
  ride().spawner->Take(Operations::Sum, 3, BoatPositions::Mid);
  Play("until boatScore > 0\nwait 0.5");
  EXPECT_LT(awayFrom(0), 20);
  Play("wait 1.5");
  EXPECT_GT(awayFrom(0), 150);
  Play("until boatPhase == 4\nwait 0.5");
  EXPECT_LT(awayFrom(0), 20);
  Play("until boatPhase == 5\nwait 0.7");
  // Docked, she is measured against the second shot's camera instead of the first.
  EXPECT_LT(awayFrom(1), 20);
}

TEST_F(BoatTest, LeftAtAnyMomentNothingOfTheRideFliesOnOrSounds) {
  // Counts the channels now playing any of the given clips. The list does not own its elements,
  // but they outlive the call, and the count is finished within it.
  const auto sounding = [](std::initializer_list<SoundClip> clips) {
    return std::ranges::count_if(SoundManager::instance->effectChannels(), [clips](const auto& channel) {
      return channel.IsPlaying() && std::ranges::find(clips, channel.clip()) != clips.end();
    });
  };
  // Kept apart from the other sounds because praise may be due later: it is checked again after
  // three more seconds on the island.
  const auto praise = {SoundBank::voiceVeryGood.GetClip(), SoundBank::voiceWowAmazing.GetClip(),
                       SoundBank::voiceCongratulations.GetClip()};
  const struct {
    const char* moment;
    const char* upTo;
  } moments[] = {
      // A barrel taken: its burst flies, its sum rises, the boat changes lanes and Kivvia looks round.
      {"a barrel just taken", "until boatScore > 0\ntap 80%,50%"},
      {"no more barrels", "until boatPhase == 2"},
      {"the island sliding in", "until boatPhase == 4\nwait 0.5"},
      {"docked, before the gift", "until boatPhase == 5"},
  };
  for (const auto& [moment, upTo] : moments) {
    SCOPED_TRACE(moment);
    Play("tap StartPopup/Start\nwait 0.6");
    // A barrel is taken in every pass, so a burst and a rising score have been set going before
    // each of the moments.
    ride().spawner->Take(Operations::Sum, 3, BoatPositions::Mid);
    Play(upTo);
    // Checked as soon as the island's scene is there, before the ride's effects could have run out
    // by themselves.
    Play("tap PanelBoatGame/Back\ntap ExitPopup/Leave\nuntil scene 201-OrbelWorld\nexpect gone Rewards/Picture");
    EXPECT_EQ(sounding({SoundBank::breakBarrel, SoundBank::getPacifiers, SoundBank::jingleTrumpets}), 0);
    Play("include parts/back-to-island.play\nwait 3");
    EXPECT_EQ(sounding(praise), 0);
    EXPECT_EQ(WindsBlowing(), 1);
    // Opens the game again, since each pass expects to begin at the start popup.
    Play("tap PanelMain/Minigames\ntap PanelMinigamesSelector/Minigame\nuntil touchable StartPopup/Start");
  }
}

}  // namespace
}  // namespace bawl
