// The flower garden, started from the selector and played by touch.
#include "app/sound/sound_manager.h"
#include "core/events/events_manager.h"
#include "engine/anim/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "home/cameras/camera_manager.h"
#include "home/doll/anim_handler.h"
#include "home/doll/baby_skin_manager.h"
#include "home/doll/model.h"
#include "minigames/garden/flower.h"
#include "minigames/garden/flower_box.h"
#include "minigames/garden/flower_pattern.h"
#include "minigames/garden/garden_manager.h"
#include "minigames/garden/watering_can.h"
#include "minigames/onlooker.h"
#include "tests/app/menu/island_test.h"

namespace bawl {
namespace {

using Structs::FlowerColors;
using Phase = play::Session::TouchPhase;

struct GardenTest : IslandTest {
  GardenTest() {
    OfferMinigames({Structs::MiniGames::Garden});
    Play("tap PanelMain/Minigames\ntap PanelMinigamesSelector/Minigame\nuntil touchable StartPopup/Start");
  }

  static GardenManager& garden() { return *GardenManager::instance; }
  static WateringCan& can() { return *garden().wateringCan; }
  static FlowerBox& box(FlowerColors color) { return *garden().boxes.at(static_cast<size_t>(color)); }

  // Where a point of the world is on the screen, in the driver's pixels.
  static Vec2 Pixel(Vec3 point) { return Vec2(CameraManager::instance->mainCamera->WorldToScreenPoint(point)); }
  // Its head, which is what the camera sees best of a flower with others before it.
  static Vec2 PixelOf(const Flower& flower) { return Pixel(flower.node().Position() + Vec3(0, 0.8f, 0)); }
  static Vec2 PixelOf(const FlowerBox& box) { return Pixel(box.node().Position() + Vec3(0, 0.5f, 0)); }
  static std::string At(Vec2 pixel) { return std::to_string(pixel.x) + "," + std::to_string(pixel.y); }

  // The first flower of the bed, bloomed or not, of that colour that is still to be sorted.
  static Flower& InBed(FlowerColors color, bool bloomed) {
    for (const Ref<Flower>& flower : garden().flowers) {
      if (flower->flowerColor == color && flower->isBeauty == bloomed && !flower->saved) return *flower;
    }
    throw std::runtime_error("no such flower in the bed");
  }
  static Flower& Bloomed(FlowerColors color) {
    Flower& flower = InBed(color, false);
    flower.BecomeInBeautifulFlower(false);
    return flower;
  }

  void Start() { Play("tap StartPopup/Start\nwait 1.5"); }
  // Stands the flower on a spot of the bed that no other hides from the camera, whatever the pattern.
  static Flower& InTheOpen(Flower& flower) {
    flower.node().SetPosition(kOpen);
    return flower;
  }
  static inline const Vec3 kOpen{0.4f, 0, 2.4f};
  // Rests a moment at the end, as a finger does before it lets go.
  void Drag(Vec2 from, Vec2 to, double seconds = 0.9) {
    Play("drag " + At(from) + " " + At(to) + " " + At(to) + " " + std::to_string(seconds));
  }

  static bool CanLoopSounds() {
    return std::ranges::any_of(SoundManager::instance->effectChannels(), [](const SoundChannel& channel) {
      return channel.IsPlaying() && channel.clip().name == SoundBank::wateringCanLoop.name;
    });
  }
};

// Under the start popup nothing in the garden answers, and once it is open a press on a button does not reach what is
// behind it.
TEST_F(GardenTest, NothingAnswersBeforeTheStartNorThroughAButton) {
  Flower& flower = *garden().flowers.front();
  const Vec3 planted = flower.node().Position();
  session.Touch(Phase::Down, Pixel(can().node().Position() + Vec3(0.6f, 0.3f, 0)));
  Play("wait 0.7");
  EXPECT_FALSE(can()._selected);
  session.Touch(Phase::Up, Pixel({0, 0, 2.5f}));
  Drag(PixelOf(flower), Pixel({0, 0, 2.9f}));
  EXPECT_EQ(flower.node().Position(), planted);
  EXPECT_EQ(garden().currentFlowers(), 0);

  Start();
  output.str("");
  Play("where PanelGardenGame/Back");
  std::istringstream where(output.str());
  Vec2 back;
  where >> back.x >> back.y;
  const Ray ray = CameraManager::instance->mainCamera->ScreenPointToRay(back);
  const float toHead = (ray.origin.y - 0.5f) / -ray.direction.y;
  flower.node().SetPosition(ray.At(toHead) - Vec3(0, 0.5f, 0));
  session.Touch(Phase::Down, back);
  Play("wait 0.3");
  EXPECT_FALSE(flower._selected);
  session.Touch(Phase::Up, back);
  Play("until visible ExitPopup\ntap ExitPopup/Stay");
}

// A round of N flowers gives every box its base and splits the rest, of which the third box gets at least one.
TEST_F(GardenTest, ARoundSplitsItsFlowersAmongTheThreeBoxes) {
  struct Case {
    int amount;
    std::set<std::array<int, 3>> outcomes;
  };
  const Case cases[] = {{3, {{1, 1, 1}}},
                        {5, {{1, 1, 3}, {1, 2, 2}, {2, 1, 2}}},
                        {6, {{2, 2, 2}}},
                        {7, {{2, 2, 3}}},
                        {8, {{2, 2, 4}, {2, 3, 3}, {3, 2, 3}}}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.amount);
    std::set<std::array<int, 3>> seen;
    for (int draw = 0; draw < 200; ++draw) {
      const GardenManager::PhaseSetup phase = garden().SetPhase(test.amount);
      seen.insert({phase.amountOfColorA, phase.amountOfColorB, phase.amountOfColorC});
    }
    EXPECT_EQ(seen, test.outcomes);
  }

  // The second round takes the larger half of an odd bed, and every flower is wanted by one box.
  const int total = garden().totalFlowers();
  ASSERT_EQ(garden().phases.size(), 2);
  const auto sum = [](const GardenManager::PhaseSetup& phase) {
    return phase.amountOfColorA + phase.amountOfColorB + phase.amountOfColorC;
  };
  EXPECT_EQ(sum(garden().phases[0]), total / 2);
  EXPECT_EQ(sum(garden().phases[1]), total - total / 2);
  for (const FlowerColors color : {FlowerColors::ColorA, FlowerColors::ColorB, FlowerColors::ColorC}) {
    const auto wanted = [color](const GardenManager::PhaseSetup& phase) {
      return std::array{phase.amountOfColorA, phase.amountOfColorB, phase.amountOfColorC}[static_cast<int>(color)];
    };
    EXPECT_EQ(
        std::ranges::count(garden().flowers, color, [](const Ref<Flower>& flower) { return flower->flowerColor; }),
        wanted(garden().phases[0]) + wanted(garden().phases[1]));
  }
}

TEST_F(GardenTest, TheSceneRefusesDataThatCannotMakeAWholeGame) {
  GardenManager& manager = garden();
  EXPECT_EQ(GardenManager::CheckSetups(manager.patterns, manager.colors, manager.boxes), std::nullopt);

  Node& scratch = manager.node().AddChild("Scratch");
  FlowerPattern& small = scratch.AddChild("Small").Add<FlowerPattern>();
  for (int point = 0; point < 5; ++point) small.points.emplace_back(small.node());
  FlowerPattern& large = scratch.AddChild("Large").Add<FlowerPattern>();
  for (int point = 0; point < 22; ++point) large.points.emplace_back(large.node());
  const std::vector<Ref<FlowerBox>> twoBoxes(manager.boxes.begin(), manager.boxes.begin() + 2);
  const std::vector<GardenManager::ColorSetup> noC(manager.colors.begin(), manager.colors.begin() + 2);

  struct Case {
    const char* what;
    std::vector<Ref<FlowerPattern>> patterns;
    std::vector<GardenManager::ColorSetup> colors;
    std::vector<Ref<FlowerBox>> boxes;
    const char* says;
  };
  const Case cases[] = {
      {"a bed of five", {small}, manager.colors, manager.boxes, "has 5 points"},
      // Eleven a round, of which a box may be asked for seven, and has five drop points.
      {"a bed too big for the boxes", {large}, manager.colors, manager.boxes, "may be asked for 7"},
      {"two boxes", manager.patterns, manager.colors, twoBoxes, "2 boxes"},
      {"a colour with no look", manager.patterns, noC, manager.boxes, "no look for colour 2"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    const std::optional<std::string> fault = GardenManager::CheckSetups(test.patterns, test.colors, test.boxes);
    ASSERT_TRUE(fault);
    EXPECT_THAT(*fault, testing::HasSubstr(test.says));
  }

  // The most that one box may want, from either round: of 11 flowers the smaller round of 5 asks for up to 3.
  for (const auto& [bed, largest] : {std::pair(6, 1), {10, 3}, {11, 3}, {12, 2}, {13, 3}, {15, 4}}) {
    EXPECT_EQ(GardenManager::LargestCount(bed), largest) << bed;
  }
}

TEST_F(GardenTest, AFlowerGoesOnlyIntoItsOwnBoxWhileThatStillWantsOne) {
  int bursts = 0;
  const Object counter;
  EventsManager::OnShowVfx.Subscribe(counter, [&bursts](Structs::VfxTypes) { ++bursts; });
  Start();
  Flower& tulip = Bloomed(FlowerColors::ColorA);
  Flower& grey = InBed(FlowerColors::ColorA, false);
  FlowerBox& tulips = box(FlowerColors::ColorA);
  const int wanted = tulips.amount();

  // Grey, or in another box, it is refused with a shake and flies back.
  for (const auto& [flower, into] : {std::pair(&grey, &tulips), {&tulip, &box(FlowerColors::ColorC)}}) {
    const Vec3 planted = flower->node().Position();
    Drag(PixelOf(InTheOpen(*flower)), PixelOf(*into));
    EXPECT_FALSE(flower->saved);
    Play("wait 1.1");
    EXPECT_LT(glm::distance(flower->node().Position(), kOpen), 1e-3f);
    flower->node().SetPosition(planted);
  }
  EXPECT_EQ(tulips.amount(), wanted);

  Drag(PixelOf(InTheOpen(tulip)), PixelOf(tulips));
  EXPECT_TRUE(tulip.saved);
  EXPECT_EQ(tulips.amount(), wanted - 1);
  Play("wait 0.8");
  EXPECT_EQ(tulip.node().parent(), tulips.points[0].Get());

  // A full box takes no more, even of its own colour. Filling it is a success: it bursts and the host claps, while
  // the burst over all the boxes waits for the end of the round.
  while (tulips.amount() > 0) Drag(PixelOf(InTheOpen(Bloomed(FlowerColors::ColorA))), PixelOf(tulips));
  EXPECT_GT(tulips.fullVFX->particleCount(), 0);
  EXPECT_EQ(bursts, 0);
  Play("wait 0.3");
  EXPECT_TRUE(garden().host->skin->model->anim->anim->IsInState("Hands"));
  Flower& spare = Bloomed(FlowerColors::ColorA);
  Drag(PixelOf(InTheOpen(spare)), PixelOf(tulips));
  EXPECT_FALSE(spare.saved);
  EXPECT_FALSE(tulips.circle->IsActive());
}

// Let go in the bed, a flower stays; let go before it, or beyond what the camera shows, it never ends out of reach.
TEST_F(GardenTest, AFlowerLetGoOutsideTheBoxesStaysWhereItCanBeSeen) {
  Start();
  Flower& daisy = Bloomed(FlowerColors::ColorB);
  const Vec3 open = kOpen, inBed{-0.4f, 0, 2.9f};
  InTheOpen(daisy);
  Drag(PixelOf(daisy), Pixel(inBed));
  EXPECT_LT(glm::distance(daisy.node().Position(), inBed), 0.05f);

  Drag(PixelOf(daisy), Pixel({2.9f, 0, 0.1f}));
  Play("wait 1.1");
  EXPECT_LT(glm::distance(daisy.node().Position(), inBed), 1e-3f);

  // Over the sea at the top of the screen, and past its left edge.
  const Vec2 screen(engine().ScreenSize());
  for (const Vec2& far : {Vec2(screen.x / 2, screen.y - 5), Vec2(2, screen.y * 0.55f)}) {
    InTheOpen(daisy);
    Drag(PixelOf(daisy), far);
    const Vec3 dropped = daisy.node().Position();
    EXPECT_GT(glm::distance(dropped, open), 1);
    EXPECT_TRUE(garden().ground.Contains(dropped));
    const Vec2 seen = Pixel(dropped);
    EXPECT_TRUE(seen.x > 0 && seen.y > 0 && seen.x < screen.x && seen.y < screen.y);
  }
}

TEST_F(GardenTest, TheCanPoursOnlyOnceTiltedAndAnswersNothingOnItsWayHome) {
  Start();
  const Vec3 home = can().node().Position();
  const Vec2 grip = Pixel(home + Vec3(0.6f, 0.3f, 0));
  // Down and up within the tilt: the loop starts and stops, and nothing blooms.
  session.Touch(Phase::Down, grip);
  Play("wait 0.2");
  EXPECT_TRUE(CanLoopSounds());
  session.Touch(Phase::Up, grip);
  Play("wait 0.3");
  EXPECT_FALSE(CanLoopSounds());
  EXPECT_EQ(garden().currentFlowers(), 0);
  EXPECT_TRUE(can()._lock);
  Play("wait 0.4");
  // Caught on its way home, it does not come.
  Drag(Pixel(can().node().Position() + Vec3(0.6f, 0.3f, 0)), Pixel({0, 0, 2.5f}));
  EXPECT_FALSE(can()._selected);
  Play("wait 1");
  EXPECT_LT(glm::distance(can().node().Position(), home), 1e-4f);

  // Held still, it hovers over the point under the finger, and waters what is there.
  Flower& flower = InBed(FlowerColors::ColorC, false);
  const Vec3 ground = flower.node().Position();
  session.Touch(Phase::Down, grip);
  for (int frame = 0; frame < 50; ++frame) {
    session.Touch(Phase::Move, Pixel(ground));
    session.RunFrame();
  }
  EXPECT_LT(glm::distance(can().node().Position(), ground + Vec3(0, can().rainingHeight, 0)), 1e-3f);
  EXPECT_TRUE(flower.isBeauty);
  session.Touch(Phase::Up, Pixel(ground));
  Play("wait 2");
  EXPECT_FALSE(can()._lock);
}

// Both rounds by touch: every box filled, the boxes away and back between them, and one completion at the end.
TEST_F(GardenTest, AWholeGameEndsOnceWithItsCoins) {
  const int coins = player().money();
  Play("tap StartPopup/Start\ninclude parts/sort-garden.play\nwait 1.1");
  // Filling the last box sent the finish; the finish popup waits for the coin gift.
  EXPECT_EQ(CountEvents("minigame_completed"), 1);
  Play("until visible CoinGiftPopup\ntap CoinGiftPopup/Take\nuntil visible FinishPopup\ntap FinishPopup/Leave");
  Play("until scene 200-WorldParvenne");
  EXPECT_EQ(player().money(), coins + 6);
  EXPECT_EQ(CountEvents("minigame_completed"), 1);
  EXPECT_EQ(CountEvents("minigame_abandoned"), 0);
}

TEST_F(GardenTest, LeavingWithAFingerOnTheCanSilencesIt) {
  Start();
  const Vec2 grip = Pixel(can().node().Position() + Vec3(0.6f, 0.3f, 0));
  session.Touch(Phase::Down, grip);
  Play("wait 1");
  ASSERT_TRUE(CanLoopSounds());
  // A second finger leaves the game while the first still holds the can.
  for (const char* target : {"PanelGardenGame/Back", "ExitPopup/Leave"}) {
    output.str("");
    Play(std::string("where ") + target);
    std::istringstream at(output.str());
    Vec2 pixel;
    at >> pixel.x >> pixel.y;
    session.Touch(Phase::Down, pixel, 1);
    session.RunFrame();
    session.Touch(Phase::Up, pixel, 1);
    Play("wait 0.5");
  }
  Play("until scene 200-WorldParvenne");
  EXPECT_FALSE(CanLoopSounds());
  EXPECT_EQ(CountEvents("minigame_abandoned"), 1);
}

}  // namespace
}  // namespace bawl
