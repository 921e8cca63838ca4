// The vet's clinic, entered from Zibbet's house and played by touch.
#include "app/sound/sound_manager.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/touch_router.h"
#include "home/cameras/camera_manager.h"
#include "minigames/vet/fur.h"
#include "minigames/vet/vet_manager.h"
#include "minigames/vet/wounds.h"
#include "tests/app/menu/island_test.h"

namespace bawl {
namespace {

using Structs::Pets;

struct VetTest : IslandTest {
  VetTest() {
    Play(
        "tap Zibbet/Enter\nuntil touchable PanelGame/Minigame\ntap PanelGame/Minigame\nuntil scene 402-GameVet\n"
        "until gone PanelLoading\ntap StartPopup/Start");
  }

  static VetManager& vet() { return *VetManager::instance; }

  void Choose(const char* pet) { Play(std::string("tap PetPopup/") + pet + "\nuntil vetLeft > 0\nwait 4.5"); }
  void PullThorns() {
    Play(
        "drag Thorn0 10%,90% 0.5\ndrag Thorn1 90%,90% 0.5\ndrag Thorn2 10%,10% 0.5\ndrag Thorn3 90%,10% 0.5\n"
        "until vetPhase == 1\nuntil touchable Sponge\nwait 1");
  }
  void WipeWounds() { Play("repeat drag Sponge Wound Wound[1] Wound[2] Wound[3] 3 until vetPhase == 2\nwait 1"); }

  // Where a thing in the world is on screen, as a target of the play driver.
  static std::string PixelOf(const Node& thing) {
    const Vec3 pixel = CameraManager::instance->mainCamera->WorldToScreenPoint(thing.Position());
    return std::to_string(static_cast<int>(pixel.x)) + "," + std::to_string(static_cast<int>(pixel.y));
  }

  // The pixels that a model's parts cover, from the corners of their boxes.
  static Rect OnScreen(Node& model) {
    const Camera& cam = *CameraManager::instance->mainCamera;
    Rect seen{Vec2(kInfinity), Vec2(-kInfinity)};
    for (MeshRenderer* part : model.GetAllBelow<MeshRenderer>()) {
      if (!part->node().IsActiveInTree()) continue;
      const Bounds box = part->bounds();
      for (int corner = 0; corner < 8; ++corner) {
        const Vec3 at(corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                      corner & 4 ? box.max.z : box.min.z);
        const Vec2 pixel(cam.WorldToScreenPoint(at));
        seen.min = glm::min(seen.min, pixel);
        seen.max = glm::max(seen.max, pixel);
      }
    }
    return seen;
  }

  // Effect channels that are playing this clip now.
  static int Sounding(SoundClip clip) {
    const auto& channels = SoundManager::instance->effectChannels();
    return static_cast<int>(std::ranges::count_if(
        channels, [clip](const SoundChannel& channel) { return channel.clip() == clip && channel.IsPlaying(); }));
  }
};

TEST_F(VetTest, TheTweezersLetGoOfAThornThatHasPopped) {
  Choose("Fuzzwick");
  // The finger goes on holding well past the moment the thorn is destroyed.
  Play("drag Thorn0 10%,90% 10%,60% 30%,80% 10%,90% 3.5");
  EXPECT_EQ(Spike::count.totalAmount, 3);
  EXPECT_EQ(std::ranges::count_if(Spike::spikes, [](const Ref<Spike>& spike) { return bool(spike); }), 3);
}

TEST_F(VetTest, AHeldSpongeHoldsOneChannelAndTheNextLineIsHeard) {
  Choose("Fuzzwick");
  PullThorns();
  // Two seconds over the fur, and the wiping ends the phase.
  Play("drag Sponge PetMark Wound Wound[1] PetMark Wound[2] Wound[3] PetMark 2");
  EXPECT_LE(Sounding(SoundBank::brushSoft), 1);
  Play("until vetPhase == 2\nwait 0.6");
  EXPECT_EQ(Sounding(SoundBank::voiceBand.GetClip()), 1);
}

TEST_F(VetTest, PressesThatBeganOnTheInterfaceDoNothingInTheWorld) {
  Choose("Fuzzwick");
  // Fingers pressed on the exit popup, just over the thorns, pull none of them.
  Play("tap PanelVetGame/Back\nuntil touchable ExitPopup/Stay");
  for (const Ref<Spike>& thorn : Spike::spikes) Play("drag " + PixelOf(thorn->node()) + " 10%,10% 0.6");
  EXPECT_EQ(Spike::count.totalAmount, 4);
  Play("tap ExitPopup/Stay");
  PullThorns();
  WipeWounds();
  // Nor does it unroll the bandage.
  Play("tap PanelVetGame/Back\nuntil touchable ExitPopup/Stay\ndrag 50%,50% 30%,50% 70%,50% 30%,50% 70%,50% 3");
  Play("tap ExitPopup/Stay");
  EXPECT_EQ(vet().currentPhase, 2);
}

TEST_F(VetTest, TwoQuickCompletionsCloseOnceWithOneEventAndOneGift) {
  Choose("Pebbo");
  Play("repeat drag Sponge Wound Wound[1] Wound[2] 3 until vetPhase == 1\nremember coins");
  // The injection, and the band-aid flicked on straight after.
  vet().NextPhase();
  Play("wait 0.2");
  vet().NextPhase();
  // Each phase still has its turn: the band-aid's hint shows before the end comes.
  Play("wait 0.35\nexpect visible StickHint\ntap CoinGiftPopup/Take\nuntil text FinishPopup/Coins 6\nwait 4");
  EXPECT_EQ(CountEvents("minigame_completed"), 1);
  Play("expect coins == was.coins+6\nexpect gone CoinGiftPopup");
}

TEST_F(VetTest, FuzzwickCheersWithHisBandageWoundRoundHim) {
  Choose("Fuzzwick");
  PullThorns();
  WipeWounds();
  Play("until visible WrapHint\ndrag 40%,45% 60%,45% 40%,45% 60%,45% 40%,45% 60%,45% 3\nuntil vetPhase == 3\nwait 2");
  const VetManager::VetSetup& fuzzwick = vet().vetSetups[0];
  ASSERT_FALSE(fuzzwick.staticPetModel->IsActive());
  Node& bandage = *fuzzwick.worn.at(0);
  EXPECT_TRUE(bandage.IsInside(*fuzzwick.petModel));
  EXPECT_TRUE(bandage.IsActiveInTree());
  EXPECT_FLOAT_EQ(bandage.GetBelow<MeshRenderer>()->material().GetFloat("_CutOff"), 1);
}

TEST_F(VetTest, TheCheeringPetIsSeenWholeBesideTheFinishPopupAtEveryScreenShape) {
  Choose("Fuzzwick");
  PullThorns();
  WipeWounds();
  Play("until visible WrapHint\ndrag 40%,45% 60%,45% 40%,45% 60%,45% 40%,45% 60%,45% 3\nuntil vetPhase == 3");
  Play("tap CoinGiftPopup/Take\nuntil touchable FinishPopup/Leave\nwait 1.5");
  Node& fuzzwick = *vet().vetSetups[0].petModel;
  for (const char* size : {"800 600", "1024 768", "1280 720", "2400 1080"}) {
    Play(std::string("resize ") + size + "\nwait 0.2");
    const Vec2 screen = CameraManager::instance->mainCamera->pixelSize();
    const Rect pet = OnScreen(fuzzwick);
    const std::optional<Rect> popup = TouchRouter::ScreenRectOf(vet().node().SceneRoot().At("FinishPopup/Window"));
    ASSERT_TRUE(popup) << size;
    EXPECT_GT(pet.min.x, popup->max.x) << size;
    EXPECT_TRUE(pet.min.y >= 0 && pet.max.x <= screen.x && pet.max.y <= screen.y)
        << size << ": " << pet.min.x << "," << pet.min.y << " to " << pet.max.x << "," << pet.max.y;
  }
}

struct HarrupTest : VetTest {
  // The fur's clumps, which stay and which shrink away.
  static std::vector<FuurObject*> Clumps() { return vet().vetSetups[1].items->At("Fur").GetAllBelow<FuurObject>(); }
  void Brush() {
    Play(
        "until touchable Brush\nwait 1\npatience 90\n"
        "repeat drag Brush 32%,90% 68%,90% 68%,80% 32%,80% 32%,70% 68%,70% 68%,60% 32%,60% 32%,50% 68%,50% "
        "68%,40% 32%,40% 32%,30% 68%,30% 68%,20% 32%,20% 32%,10% 68%,10% 6 until vetPhase >= 1\npatience 30");
  }
};

TEST_F(HarrupTest, HarrupHasAFleaAndASpotOnClumpsThatStayWhateverTheDraw) {
  ObjectRandPosGenerator& scatter = *vet().vetSetups[1].items->GetBelow<ObjectRandPosGenerator>();
  scatter._percetageOfSubobject = scatter._percetageOfSubobject2 = 0;
  vet().ScatterFur();
  const auto staying = [](bool FuurObject::* flag) {
    return std::ranges::count_if(Clumps(),
                                 [flag](const FuurObject* clump) { return !clump->fastDestroy && clump->*flag; });
  };
  EXPECT_EQ(staying(&FuurObject::hasFlea), 1);
  EXPECT_EQ(staying(&FuurObject::hasImportanZone), 1);
}

TEST_F(HarrupTest, EveryClumpLiesWhereTheStrokesOverHimPassAtEveryScreenShape) {
  Choose("Harrup");
  ObjectRandPosGenerator& scatter = *vet().vetSetups[1].items->GetBelow<ObjectRandPosGenerator>();
  scatter._randomProbability = 100;
  for (const char* size : {"800 600", "1024 768", "1280 720", "2400 1080"}) {
    Play(std::string("resize ") + size + "\nwait 0.2");
    vet().ScatterFur();
    const Camera& cam = *CameraManager::instance->mainCamera;
    const Vec2 screen = cam.pixelSize();
    ASSERT_FALSE(Clumps().empty());
    for (const FuurObject* clump : Clumps()) {
      const Vec3 at = cam.WorldToScreenPoint(clump->node().Position()) / Vec3(screen, 1);
      EXPECT_TRUE(at.x >= 0.32f && at.x <= 0.68f && at.y >= 0.1f && at.y <= 0.9f)
          << size << ": " << clump->node().name << " at " << at.x << "," << at.y;
      EXPECT_GT(clump->node().Position().y, 0.01f) << size << ": " << clump->node().name;
    }
  }
}

TEST_F(HarrupTest, FleasAreNotTappedThroughThePopupAndThoseThatGoLeaveNothingToWaitFor) {
  Choose("Harrup");
  // Fleas come out of every clump that the exit popup's buttons leave uncovered, since a tap on a button is the
  // button's.
  Play("tap PanelVetGame/Back\nuntil touchable ExitPopup/Stay");
  int uncovered = 0;
  for (FuurObject* clump : Clumps()) {
    const Vec3 at = CameraManager::instance->mainCamera->WorldToScreenPoint(clump->node().Position());
    const Node* under = engine().ui().NodeAt({static_cast<int>(at.x), static_cast<int>(at.y)});
    clump->hasFlea = !under || !under->GetAbove<Button>();
    uncovered += clump->hasFlea;
  }
  ASSERT_GT(uncovered, 0);
  Play("tap ExitPopup/Stay");
  Brush();
  const int fleas = Flea::count.totalAmount;
  ASSERT_GT(fleas, 0);
  // Taps on the exit popup, twice over each flea that its buttons leave uncovered, which is enough to kill one, reach
  // none of them.
  Play("tap PanelVetGame/Back\nuntil touchable ExitPopup/Stay");
  int tapped = 0;
  for (const Ref<Flea>& flea : Flea::plague) {
    const Vec3 at = CameraManager::instance->mainCamera->WorldToScreenPoint(flea->node().Position());
    const Node* under = engine().ui().NodeAt({static_cast<int>(at.x), static_cast<int>(at.y)});
    if (under && under->GetAbove<Button>()) continue;
    Play("tap " + PixelOf(flea->node()) + "\ntap " + PixelOf(flea->node()));
    ++tapped;
  }
  ASSERT_GT(tapped, 0);
  Play("wait 0.5\ntap ExitPopup/Stay");
  EXPECT_EQ(Flea::count.totalAmount, fleas);
  for (const Ref<Flea>& flea : Flea::plague) {
    if (flea) flea->node().Destroy();
  }
  Play("until vetPhase == 2");
  EXPECT_EQ(Flea::count.totalAmount, 0);
}

TEST_F(HarrupTest, AFleaPhaseWithNothingToDoEndsByItself) {
  Choose("Harrup");
  for (FuurObject* clump : Clumps()) clump->hasFlea = false;
  Brush();
  // No flea ever comes, and the spray's turn comes all the same.
  EXPECT_EQ(Flea::count.totalAmount, 0);
  Play("until vetPhase == 2");
}

}  // namespace
}  // namespace bawl
