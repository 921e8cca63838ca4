// The bedroom: sleep, and the dream.
#include "app/sound/sound_bank.h"
#include "engine/tween/tweener.h"
#include "home/care/sleep_controller.h"
#include "home/props/interactable.h"
#include "home/walking/activity_point.h"
#include "home/walking/path_director.h"
#include "scenes/home/house.h"
#include "scenes/props/effects.h"
#include "scenes/props/idle_motion.h"
#include "scenes/widgets/widgets.h"

namespace bawl::house {
namespace {

using enum Room::Motion;
using namespace widgets;

const Color kNightLight = Rgb(0xE6E0FF);
// Seconds from the start of sleep until the quilt appears.
constexpr float kTimeToLieDown = 1.7f;

// Dims the light, tucks the doll in and lets it dream, for as long as it sleeps.
class Nightfall : public Component {
 public:
  Nightfall(Camera& camera, Node& quilt, PanelDreaming& dream) : camera(camera), quilt(quilt), dream(dream) {}

 private:
  // Entering the sleep point starts a timed routine; leaving it undoes whatever part of that
  // routine has already happened.
  void WhenActivated() override {
    kSleepPoint.Listen(*this, EventsManager::OnPlayEnterPoint, [this] { StartRoutine(TuckIn()); });
    kSleepPoint.Listen(*this, EventsManager::OnPlayExitPoint, [this] { WakeUp(); });
  }

  // The light is not waited for, so the steps overlap: dimming runs from 0 to 2 seconds, the quilt
  // pops up at 1.7, and the dream opens at 2.7.
  Routine TuckIn() {
    Light(kNightLight, 2);
    co_await Seconds(kTimeToLieDown);
    Tweens().Scale(quilt->SetLocalScale(0).SetActive(true), 1, 0.5f).SetEase(Ease::OutBack);
    co_await Seconds(1);
    dream->Show(0);
  }

  void WakeUp() {
    // Stopped first, or a doll woken before 2.7 seconds would still get her quilt or her dream
    // afterwards.
    StopRoutines();
    Light(kWhite, 0.6f);
    quilt->SetActive(false);
    dream->Hide(true, 0, nullptr);
  }

  void Light(Color color, float seconds) {
    Tweens().To(FieldOf(*camera, camera->lighting.color), color, seconds).InRealTime();
  }

  Ref<Camera> camera;
  Ref<Node> quilt;
  Ref<PanelDreaming> dream;
};

// Does not start with its node; the sleep controller is given it as its effect. At 0.9 a second
// and 2.8 seconds each, two or three are in the air at once, and each drifts about 0.6 units.
ParticleSettings Snores() {
  return {.speck = Speck::Snooze,
          .colors = {kWhite, Rgb(0xFFF3B0)},
          .playsWhenActivated = false,
          .rate = 0.9f,
          .direction = {-0.3f, 1, 0},
          .speed = 0.22f,
          .lifetime = 2.8f,
          .size = 0.12f,
          .tilt = {-15, 15},
          .sway = 0.05f,
          .endSize = 2};
}

// Built hidden. Nightfall shows and hides the panel, while a click on the cloud goes to the sleep
// controller.
PanelDreaming& AddDream(const Room& room, SleepController& sleep) {
  Node& canvas = WorldCanvas(room.node, "DreamCanvas", {-0.3f, 1.3f, 0.2f}, {520, 440}, 1.05f).node();
  auto& dream = MakePanel<PanelDreaming>(Group(canvas, "PanelDreaming"));
  dream.HandleLastPanel = false;
  FlexibleUIButton& cloud = PictureButton(Popping(Alive(FadingGroup(dream.node(), "Cloud"), {.bob = {0, 12}})).node(),
                                          "Dream", "dream_cloud", Fill());
  Alive(Picture(cloud.node(), "Icon", "icon_cinema", At({20, 50}, 210)), {.rock = 6});
  OnClick(cloud, sleep, &SleepController::DreamAction);
  return Hidden(dream);
}

}  // namespace

void FurnishBedroom(const Room& room) {
  Node& carriage = room.Touchable("Carriage");
  carriage.Add<Carriage>();
  // Half a unit above the carriage's origin. Both the doll's place and the snores are measured
  // from here.
  const Vec3 mattress = carriage.LocalPosition() + kUp * 0.5f;
  EndPointZone& bed = room.Point(Structs::Activities::Sleep, mattress, 0.9f,
                                 room.Shot("SleepView", {-1.3f, 2.6f, -3.6f}, {-1.35f, 0.88f, 0.85f}));
  // Lying across the picture with her face to the child, seen a little from her head's end.
  bed.copyRotation = true;
  // At 180 the doll faces the camera squarely, as she does when she first stands in the house; the
  // other 12 degrees turn her aside.
  bed.node().SetLocalEuler({0, 192, 0});

  auto& sleep = room.Marker("Sleep", {}).Add<SleepController>();
  sleep.vfx = AddEffect(room.node, "Snores", Snores(), mattress + Vec3(-0.45f, 0.65f, -0.3f));
  // Must be set before the next line, which takes the panel through this field.
  sleep.panelDreaming = AddDream(room, sleep);
  sleep.node().Add<Nightfall>(*room.house.cameras.mainCamera, carriage.At("Quilt"), *sleep.panelDreaming);
  room.house.director.sleepController = sleep;

  room.Toy("Moon", Rock, SoundBank::sparkle, Speck::Sparkle);
  room.Toy("Mobile", Squash, SoundBank::glitter);
  room.Toy("Lamp", Squash, SoundBank::click, Speck::Glow);
  room.Toy("Teddy", Hop, SoundBank::boingTwo, Speck::Heart);
  room.Toy("Blocks", Hop, SoundBank::boing);
  idle::Bob(room.node.At("Mobile"), 0.03f, 2);
}

}  // namespace bawl::house
