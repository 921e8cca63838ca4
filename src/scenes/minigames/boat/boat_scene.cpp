/*
 * Builds the boat ride in three steps with a frame between them: first the camera, the river and
 * its snow, then the boat, the island and the barrel spawner, and last the panel. `BoatScene` adds
 * the manager first, and the helpers make nodes and hand it references to the ones it has to
 * drive. The barrel and its splash are built once as inactive templates, the splash inside the
 * barrel. During the waits the manager is already in the scene with its later fields still unset.
 */
#include "scenes/minigames/boat/boat_scene.h"

#include "core/ui/children_text.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/model_asset.h"
#include "engine/render/scrolling_texture.h"
#include "home/cameras/camera_manager.h"
#include "home/doll/baby_skin_manager.h"
#include "minigames/boat/barrel.h"
#include "minigames/boat/boat_controller.h"
#include "minigames/boat/boat_info.h"
#include "minigames/boat/boat_manager.h"
#include "minigames/boat/panel_boat_game.h"
#include "scenes/cast/doll.h"
#include "scenes/minigames/shell.h"
#include "scenes/props/effects.h"
#include "scenes/props/idle_motion.h"
#include "scenes/widgets/widgets.h"

namespace bawl::boat {
namespace {

using namespace minigame;

constexpr float kBoatScale = 1.2f;
constexpr float kDollScale = 0.5f;
const Vec3 kOnDeck{0, 0.19f, -0.05f};
constexpr float kWaterTile = 4;
// The label on a barrel: canvas units across, and the world's.
constexpr float kLabelUnits = 300;
// The canvas is 300 units across and 0.95 in the world, so the sum's font size of 190 comes to
// about 0.6. Change one of the two widths alone and the text changes size on the barrel.
constexpr float kLabelWidth = 0.95f;
constexpr float kLabelTilt = 20;

Camera& AddCamera(Node& scene) {
  Camera& camera = *AddCameras(scene, {{"River", {-4.6f, 2.9f, 0}, {4.5f, 0, 0}, 46},
                                       {"Jetty", {0.4f, 2.5f, -2.7f}, {3.1f, 0.5f, 0.5f}, 52, 2.2f}})
                        .mainCamera;
  camera.nearClip = 0.3f;
  camera.farClip = 80;
  camera.background = Rgb(0xD6ECFF);
  camera.lighting = {.toSun = {-0.55f, 0.75f, 0.35f}, .shadowRadius = 7, .focus = Vec3(2, 0, 0)};
  return camera;
}

void AddRiver(BoatManager& manager, Node& scene) {
  Node& valley = PlaceModel(scene, "boat/valley");
  manager.waterFloor = valley.At("Water").Add<ScrollingTexture>();
  manager.waterTile = kWaterTile;
  manager.boyas = scene.AddChild("Buoys");
  PlaceModel(*manager.boyas, "boat/banks");

  ParticleSettings flakes = effects::Falling(Speck::Flake, {kWhite}, {14, 0.5f, 7}, 22);
  flakes.speed = {0.5f, 0.9f};
  flakes.sway = 0.4f;
  flakes.size = {0.07f, 0.13f};
  AddEffect(scene, "Snowflakes", flakes, {5, 5, 0});
  ParticleSettings snow = effects::Falling(Speck::Glow, {kWhite}, {14, 0.5f, 7}, 30);
  snow.size = {0.04f, 0.07f};
  AddEffect(scene, "Snow", snow, {5, 5, 0});
}

void AddBoat(BoatManager& manager, Node& scene) {
  Node& lanes = scene.AddChild("Lanes");
  // The quarter turn points the boat's own +z up the river, to +x, where the barrels come from.
  // Under this node z is therefore along the river and x across the lanes, so the hull below is
  // 1.3 long and 0.9 wide.
  Node& boat = lanes.AddChild("Boat").SetLocalEuler({0, 90, 0});
  BoatController& controller = boat.Add<BoatController>();
  manager.boatController = controller;
  Node& model = PlaceModel(boat, "boat/boat").SetLocalScale(kBoatScale);
  controller.boatMesh = model.At("Mesh");
  controller.hull = boat.Add<Collider>(BoxShape{.size = {0.9f, 1, 1.3f}, .center = {0, 0.3f, 0}});
  controller.hull->isTrigger = true;
  controller.hull->touchable = false;

  // She rocks with the boat as it leans.
  BabySkinManager& kivvia = AddDoll(*controller.boatMesh, kOnDeck);
  // She hangs under the boat's scaled model, so the two scales multiply: 0.5 * 1.2 = 0.6.
  kivvia.node().SetLocalScale(kDollScale);
  manager.babySkinManager = kivvia;

  Node& wake = model.At("Wake");
  controller.vfxParent = wake;
  ParticleSettings foam = effects::Fountain();
  foam.colors = {kWhite, Rgb(0xE6F8FF)};
  foam.speck = Speck::Glow;
  foam.rate = 26;
  foam.direction = {0, 0.4f, -1};
  foam.spread = 35;
  foam.speed = {0.8f, 1.3f};
  foam.size = {0.08f, 0.16f};
  foam.gravity = {0, -1.2f, 0};
  AddEffect(wake, "Foam", foam);
  wake.SetActive(false);
  // The same wake node is held twice, by the controller as `vfxParent` and by the manager in
  // `flowing`, and it starts hidden.
  manager.flowing.push_back(wake);
}

void Splash(Node& root) {
  ParticleSettings drops = effects::Fountain();
  // With no rate and no loop, the burst of 40 is the whole splash.
  drops.prewarms = drops.loops = false;
  drops.rate = 0;
  drops.burst = 40;
  drops.spread = 70;
  drops.speed = {1.6f, 3};
  drops.size = {0.07f, 0.14f};
  drops.gravity = {0, -6, 0};
  drops.destroysNodeWhenDone = true;
  AddEffect(root, "Drops", drops);
  // Copied only after the drops are fully set up, so the stars inherit the single burst, the
  // gravity and the removal at the end.
  ParticleSettings chips = drops;
  chips.speck = Speck::Star;
  chips.colors = {Rgb(0xFFE27A), Rgb(0xFFB3C8), kWhite};
  chips.burst = 14;
  chips.direction = {0, 0, -1};
  AddEffect(root, "Stars", chips);
}

void BarrelTemplate(Node& root) {
  root.tag = Barrel::kTag;
  Barrel& barrel = root.Add<Barrel>();
  // The collider is on the root and not on the bobbing node, so it keeps a steady height while the
  // barrel goes up and down.
  root.Add<Collider>(CylinderShape{.radius = 0.42f, .height = 1.2f, .center = {0, 0.2f, 0}}).touchable = false;
  Node& bob = idle::Bob(root.AddChild("Bob"), 0.06f, 0.9f);
  // Only the model rocks. The label is its sibling under the bobbing node, so the sum rises and
  // sinks with the barrel but stays level to read.
  idle::Rock(PlaceModel(bob, "boat/barrel"), 6, 1.3f);

  Canvas& canvas = widgets::WorldCanvas(bob, "Label", {0, 0.92f, 0}, Vec2(kLabelUnits), kLabelWidth);
  // Read from the camera, which looks down the river from above the boat.
  canvas.node().SetLocalEuler({kLabelTilt, 90, 0});
  widgets::Picture(canvas.node(), "Plate", "disc", Fill());
  Label& text = widgets::Text(canvas.node(), "Sum", widgets::TextStyle::Title, Fill(24));
  text.format.fontSize = 190;
  text.outlineColor = kWhite;
  auto& label = root.Add<ChildrenText3D>();
  label.mainLabel = text;
  barrel.label = label;

  // The splash template is a child of the barrel template, with its own inactive state, so showing
  // a barrel doesn't show the splash.
  barrel.splashTemplate = root.Assemble("Splash", Splash).SetActive(false);
}

}  // namespace

Routine BoatScene(Node& scene) {
  auto& manager = scene.Add<BoatManager>();
  manager.boatInfo = BoatInfo::Instance();
  AddCamera(scene);
  AddRiver(manager, scene);
  co_await NextFrame();

  AddBoat(manager, scene);
  manager.island = PlaceModel(scene, "boat/island", {17, 0, 0}).SetActive(false);
  Node& spawnerNode = scene.AddChild("Barrels");
  auto& spawner = spawnerNode.Add<BarrelSpawner>();
  spawner.barrelTemplate = scene.Assemble("BarrelTemplate", BarrelTemplate).SetActive(false).Require<Barrel>();
  manager.spawner = spawner;
  co_await NextFrame();

  manager.panelBoat = AddPanel(manager);
}

}  // namespace bawl::boat
