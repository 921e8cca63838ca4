/*
 * Puts the buildings that can be entered on their plots. AddFrontage builds what both kinds share:
 * the model, a world canvas, a picture button and an inactive camera shot. AddHouse then hangs
 * badges on the button and hands the parts to a BabyHouse, while AddCinema adds popcorn and hands
 * the shot to a CinemaBuilding. A finger going down makes the building wobble; the click goes on
 * to the house or cinema. The camera manager must already have its main camera, since the canvas
 * is turned to match it.
 */
#include "scenes/world/island_buildings.h"

#include "app/data/game_info_manager.h"
#include "app/sound/sound_manager.h"
#include "cinema/cinema_building.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/canvas.h"
#include "home/cameras/camera_manager.h"
#include "scenes/props/effects.h"
#include "scenes/widgets/widgets.h"
#include "scenes/world/island_scenery.h"

namespace bawl {
namespace {

using namespace widgets;

// A building is about one unit across; on its canvas that is this many.
constexpr float kCanvasUnits = 400;
constexpr float kMoodSize = 140;
constexpr float kBadgeSize = 92;

// What houses and the cinema have in common.
struct Frontage {
  Node& building;
  Canvas& canvas;
  FlexibleUIButton& button;
  VirtualCamera& shot;
  float height;  // Of the spot above the roof, on the canvas.
};

// It faces the camera from just in front of the building, so that no tree gets between a badge and the eye.
Canvas& AddCanvas(Node& plot, const Node& eye) {
  // The eye is brought into the plot's own space first, so the direction holds however the plot is
  // turned. Normalising puts the canvas half a plot unit from the origin, however far off the
  // camera is. The eye must not stand on the origin itself, which gives no direction.
  const Vec3 toEye = glm::normalize(plot.ToLocal(eye.Position()));
  Canvas& canvas = WorldCanvas(plot, "Canvas", toEye * 0.5f, Vec2(kCanvasUnits), 0.9f);
  canvas.node().SetRotation(eye.Rotation());
  return canvas;
}

VirtualCamera& AddShot(Node& plot, CameraManager& cameras) {
  // The position is local to the plot but LookAt wants a world point, hence ToWorld. The shot
  // starts inactive, unlike the overview.
  Node& node = plot.AddChild("Shot", {0, 0.95f, -2.1f}).LookAt(plot.ToWorld({0, 0.47f, 0})).SetActive(false);
  auto& shot = node.Add<VirtualCamera>();
  shot.fieldOfView = 33;
  shot.blendTime = 1.3f;
  cameras.cameras.push_back(shot);
  return shot;
}

Frontage AddFrontage(Node& plot, const std::string& model, CameraManager& cameras) {
  Node& building = AddBuilding(plot, model);
  Canvas& canvas = AddCanvas(plot, cameras.mainCamera->node());
  // The model's "Badges" marker sets the height. A marker at y 1.2 gives 480, so the button is 368
  // x 520 and centred at y 220: it reaches from -40 up to 480, the marker's own height.
  const float height = building.At("Badges").LocalPosition().y * kCanvasUnits;
  auto& button =
      PictureButton(canvas.node(), "Enter", "", At({0, height / 2 - 20}, {0.92f * kCanvasUnits, height + 40}));

  auto& wobble = building.Add<TweenAnimation>([&building](Tweener tweens) -> Tween& {
    return tweens.Punch(ScaleOf(building), {0.09f, -0.11f, 0.09f}, 0.5f, 6).InRealTime();
  });
  // It listens for the touch going down, not for the click, so the building answers before the
  // finger lifts.
  wobble.Listen(button.node().Add<TouchArea>().onDown, [&wobble](const PointerEvent&) { wobble.Replay(); });
  return {building, canvas, button, AddShot(plot, cameras), height};
}

// Delay and swing together take 1.15 seconds, a little less than the 1.3 of the shot's blend.
// OutBack carries the door past 115 degrees before it settles.
TweenAnimation& AddDoorSwing(Node& door) {
  return door.Add<TweenAnimation>([&door](Tweener tweens) -> Tween& {
    return tweens.RotateLocal(door, FromEuler({0, 115, 0}), 0.7f).SetDelay(0.45f).SetEase(Ease::OutBack).OnStart([] {
      PlaySound(SoundBank::openDoor);
    });
  });
}

// They are part of the button and catch touches, so a tap on one goes in too.
void AddBadges(BabyHouse& house, const Frontage& front) {
  Node& badges = Group(front.button.node(), "Badges", At(kTopCenter, {0, 26}, Vec2(kMoodSize)));
  // What hangs here bobs together. The lock hangs from the button instead, and stays still.
  Node& floating = Group(badges, "Floating");
  floating.Add<IdleMotion>(IdleMotion::Style{.bob = {0, 7}});
  house.glow = Alive(Picture(floating, "Glow", "mood_glow", Fill(-52)), {.spin = 25}).node();
  house.moodIcon = Picture(floating, "Mood", "");
  house.letterIcon = Alive(Picture(floating, "Letter", "icon_letter", At({-104, -14}, Vec2(kBadgeSize))), {.rock = 10});
  house.newIcon = Alive(Picture(floating, "New", "badge_new", At({100, -14}, Vec2(kBadgeSize))), {.rock = 10});
  house.lockIcon = Picture(front.button.node(), "Lock", "icon_lock", At({0, -60}, Vec2(kMoodSize)));
  // The badges stand above the roof, mostly outside the button's own rectangle.
  for (UiImage* badge : {&*house.moodIcon, &*house.letterIcon, &*house.newIcon}) badge->catchesTouches = true;
}

}  // namespace

// The host's enum name is also the name of its model, so the two must agree. The model needs nodes
// called "Badges" and "Door"; the cinema's needs just the first.
BabyHouse& AddHouse(Node& plot, Structs::Babies host, CameraManager& cameras) {
  const Frontage front = AddFrontage(plot, ToString(host), cameras);
  auto& house = plot.Add<BabyHouse>();
  house.idBaby = host;
  house.sceneIndex = GameInfoManager::Instance()->GetHouseSceneIndex(host);
  house.canvas = front.canvas;
  house.houseCamera = front.shot;
  house.doorTweenAnimations = {AddDoorSwing(front.building.At("Door"))};
  house.lockBreakVFX = AddEffect(plot, "LockBreak", effects::StarBurst(), {0, 0.45f, -0.5f});
  AddBadges(house, front);
  OnClick(front.button, house, &BabyHouse::OnClickHouse);
  return house;
}

CinemaBuilding& AddCinema(Node& plot, CameraManager& cameras) {
  const Frontage front = AddFrontage(plot, "cinema", cameras);
  // This is a copy, so recolouring it leaves the burst of a house's lock as it was.
  ParticleSettings popping = effects::StarBurst();
  popping.speck = Speck::Puff;
  popping.colors = {Rgb(0xFFFBF6), Rgb(0xFFE488)};
  popping.spread = 40;
  auto& popcorn = AddEffect(plot, "Popcorn", popping, {0, 0.75f, -0.1f});
  OnClick(front.button, popcorn, &ParticleSystem::Play);

  auto& cinema = plot.Add<CinemaBuilding>();
  cinema.cameraCinema = front.shot;
  OnClick(front.button, cinema, &CinemaBuilding::OnClickCinemaBuildingButton);
  return cinema;
}

}  // namespace bawl
