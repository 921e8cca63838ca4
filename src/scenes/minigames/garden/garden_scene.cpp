/*
 * Builds the flower garden over three frames: the camera and the ground, then the flower template,
 * the beds, the boxes, the can, the onlooker and the finale, and last the panel. `kKinds` drives
 * what differs between the kinds, so the looks, the petal bursts and the boxes all follow its
 * order. One flower template serves every kind, and a list of materials decides which one it
 * shows. The manager receives references to the things it has to run. After that, the only code
 * here that acts on each frame is `Watching`, which turns the onlooker.
 */
#include "scenes/minigames/garden/garden_scene.h"

#include "app/world/color_manager.h"
#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_asset.h"
#include "engine/render/static_scenery.h"
#include "engine/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "home/cameras/camera_manager.h"
#include "minigames/garden/flower.h"
#include "minigames/garden/flower_box.h"
#include "minigames/garden/flower_pattern.h"
#include "minigames/garden/garden_manager.h"
#include "minigames/garden/panel_garden_game.h"
#include "minigames/garden/watering_can.h"
#include "minigames/hint_aim.h"
#include "minigames/onlooker.h"
#include "scenes/minigames/shell.h"
#include "scenes/props/effects.h"
#include "scenes/widgets/widgets.h"

namespace bawl::garden {
namespace {

using namespace minigame;
using namespace widgets;
using Structs::FlowerColors;
using Gesture = HintHand::Gesture;
using Hex = uint32_t;

// The three kinds, in the order of the colours: a pink tulip, a yellow daisy and a blue star, told apart by their
// shapes as much as by their colours.
struct Kind {
  FlowerColors color;
  const char* name;
  // `petals` also colours the badge on the box and the bursts, while `box` is the paint of the box
  // itself.
  Hex petals, box;
  // The finishes are names of materials in the flower's model and must match it exactly, since
  // `Look` finds the sections by them. A null `heartFinish` means that the kind has no heart, and
  // then `heart` is not read.
  const char* petalFinish;
  const char* heartFinish;
  Hex heart;
};
constexpr Kind kKinds[] = {{FlowerColors::ColorA, "Tulip", 0xFF5C8A, 0xFFB3C8, "Tulip", nullptr, 0},
                           {FlowerColors::ColorB, "Daisy", 0xFFB92E, 0xFFE08A, "Daisy", "DaisyHeart", 0xFFF4C8},
                           {FlowerColors::ColorC, "Star", 0x4E8CF5, 0xA9C9FF, "Star", "StarHeart", 0xFFE36B}};
constexpr Hex kGreyPetals = 0xC9C9CC, kGreyStem = 0xB8BDB5, kStem = 0x63C46A;

const Vec3 kEye{0, 3.6f, -4.4f}, kLookAt{0, 0, 2};
constexpr float kFieldOfView = 44;
// What the narrowest screen still shows of the ground, less a margin for a flower's width.
const Bounds kGround{{-3.2f, 0, -0.7f}, {3.2f, 0, 4.0f}};
// In front of the bed.
constexpr float kZLimit = 0.55f;
// The spacing is a little more than the 1.65 width of the zone that takes a flower, which leaves
// 0.07 between neighbours. Closer boxes would have overlapping zones, and a flower could be in two
// at once.
constexpr float kBoxSpacing = 1.72f, kBoxZ = -0.25f;
// The model's, and so the flower's, size against the bed.
constexpr float kFlowerScale = 1.3f;
// Three boxes of five points hold fifteen flowers, as many as the largest pattern has (they have
// 12, 14 and 15). A longer pattern needs more drop points.
constexpr int kDropPoints = 5;
constexpr float kDropSpacing = 0.27f, kSoilTop = 0.47f, kPlanted = 0.75f;
const Vec3 kCanHome{-3.45f, 0, 2.05f};
// Over the ground under the finger, the can's rose is as high as the stream is long.
constexpr float kRainingHeight = 1.35f;
const Vec3 kHost{3.8f, 0, 3.6f};
constexpr float kHostScale = 1.15f;

// Stepping stones through the bed, which the patterns keep clear of.
constexpr Vec2 kStones[] = {{0.1f, 1.0f},   {-0.15f, 1.8f}, {0.15f, 2.6f},  {-0.1f, 3.4f},
                            {-1.75f, 2.3f}, {-0.95f, 2.2f}, {0.95f, 2.25f}, {1.75f, 2.15f}};

// Each a bed of its own; a box never wants more than it has drop points, and no flower stands before the can.
const std::vector<std::vector<Vec2>> kPatterns{{{-2.35f, 2.95f},
                                                {-1.75f, 1.4f},
                                                {-0.9f, 1.3f},
                                                {0.9f, 1.4f},
                                                {1.75f, 1.3f},
                                                {2.7f, 2.4f},
                                                {-2.5f, 3.4f},
                                                {-1.6f, 3.3f},
                                                {-0.8f, 3.4f},
                                                {0.85f, 3.3f},
                                                {1.65f, 3.4f},
                                                {2.5f, 3.3f}},
                                               {{-2.3f, 3.0f},
                                                {-1.8f, 1.35f},
                                                {-0.95f, 1.25f},
                                                {0.9f, 1.2f},
                                                {1.8f, 1.35f},
                                                {2.75f, 2.2f},
                                                {2.6f, 2.75f},
                                                {-2.4f, 3.45f},
                                                {-1.55f, 3.3f},
                                                {-0.75f, 3.45f},
                                                {0.75f, 3.35f},
                                                {1.5f, 3.5f},
                                                {2.2f, 3.4f},
                                                {-1.4f, 2.85f}},
                                               {{-2.2f, 2.95f},
                                                {-1.9f, 1.3f},
                                                {-1.25f, 1.15f},
                                                {-0.6f, 1.45f},
                                                {0.7f, 1.2f},
                                                {1.45f, 1.4f},
                                                {2.1f, 1.15f},
                                                {2.8f, 2.5f},
                                                {-2.45f, 3.45f},
                                                {-1.6f, 3.25f},
                                                {-0.75f, 3.45f},
                                                {0.8f, 3.3f},
                                                {1.55f, 3.5f},
                                                {2.3f, 3.3f},
                                                {1.35f, 2.9f}}};

// Yolpa turns to what the child holds, the can as it pours or a flower being carried, and back to the child when it is
// let go. She turns only halfway, so that her face stays in view.
class Watching : public Component {
 public:
  static constexpr float kShare = 0.5f;
  // This is a rate per second: after a fifth of a second about 63% of the turn is done.
  static constexpr float kEagerness = 5;

 private:
  // This needs an Onlooker on the same node, so the component is added only after `AddOnlooker`
  // has run.
  void WhenActivated() override {
    // She is turned here, and by nothing else.
    node().Get<Onlooker>()->facesCamera = false;
    // Starting from the way she already faces keeps her from jumping on the first frame.
    shown = node().Rotation();
    // Following late in the frame lets the can, the flowers and the camera take their places
    // first, so she doesn't trail a frame behind them.
    EveryFrame(Phase::LateUpdate, &Watching::Follow);
  }

  Quat Toward(Vec3 point) const {
    // The point is brought to her own height, so she turns about the upright axis and never tips.
    // It must not be straight above or below her, as no direction would be left to look in.
    const Vec3 at = node().Position();
    return LookRotation(Vec3(point.x, at.y, point.z) - at, kUp);
  }

  const Node* Held() const {
    const GardenManager* garden = GardenManager::instance.Get();
    // Until there is a garden with a can, nothing counts as held and she looks at the child.
    if (!garden || !garden->wateringCan) return nullptr;
    // The can is asked first, so it wins if a flower is marked as selected too.
    if (garden->wateringCan->_selected) return &garden->wateringCan->node();
    for (const Ref<Flower>& flower : garden->flowers) {
      if (flower && flower->_selected) return &flower->node();
    }
    return nullptr;
  }

  void Follow() {
    const Quat child = Toward(CameraManager::instance->mainCamera->node().Position());
    const Node* held = Held();
    // If the child is at 0 degrees and the flower at 60, she aims for 30.
    const Quat wanted = held ? glm::slerp(child, Toward(held->Position()), kShare) : child;
    // The share of the turn made in a frame depends on the frame's length, about 8% at 60 frames a
    // second, so she turns equally fast at any frame rate. It stays below 1, so she never
    // overshoots, and a frame of no length leaves her as she is.
    shown = glm::slerp(shown, wanted, 1 - std::exp(-kEagerness * time().Delta()));
    node().SetRotation(shown);
  }

  Quat shown = kNoRotation;
};

Node& Model(Node& parent, const std::string& name, Vec3 position = {}) {
  return PlaceModel(parent, "garden/" + name, position);
}

// The materials of the flower's sections, in its own order, with only the wanted ones given one.
MaterialList Look(const MeshRenderer& renderer, const std::map<std::string, std::shared_ptr<Material>>& shown) {
  // The list must keep the length and order of the renderer's sections, since a material belongs
  // to a section by its place alone. If the sections were stem, bud and tulip, the tulip's look
  // would be green, null and pink.
  MaterialList look;
  for (const std::shared_ptr<Material>& section : renderer.sharedMaterials()) {
    const auto found = shown.find(section ? section->name : "");
    look.push_back(found == shown.end() ? nullptr : found->second);
  }
  return look;
}

void Looks(GardenManager& manager, const MeshRenderer& flower) {
  const auto grey = Material::Toy(Rgb(kGreyPetals), 0.15f), stem = Material::Toy(Rgb(kStem), 0.3f);
  // The grey flower is just a stem and a bud. No petal section gets a material, so its kind can't
  // be told from it.
  manager.greyflowerMats = Look(flower, {{"Stem", Material::Toy(Rgb(kGreyStem), 0.1f)}, {"Bud", grey}});
  // The entries go in by the order of `kKinds`, each with its colour, the flower's look and the
  // box's paint. The stem's material is one object shared by the three looks, so a change to it
  // would show in all of them.
  for (const Kind& kind : kKinds) {
    std::map<std::string, std::shared_ptr<Material>> shown{{"Stem", stem},
                                                           {kind.petalFinish, Material::Toy(Rgb(kind.petals), 0.45f)}};
    // The tulip's null name must not reach the map, whose keys are strings and can't be made from
    // a null pointer.
    if (kind.heartFinish) shown[kind.heartFinish] = Material::Toy(Rgb(kind.heart), 0.3f);
    manager.colors.push_back({kind.color, Look(flower, shown), Material::Toy(Rgb(kind.box), 0.4f)});
  }
}

// The bursts wait to be played and run once. The spread of 70 is a starting value, which the
// petals widen to 110 and the box's puff to 180.
ParticleSettings Burst(Speck speck, std::vector<Color> colors, int count, Interval speed, Interval size) {
  return {.speck = speck,
          .colors = std::move(colors),
          .playsWhenActivated = false,
          .loops = false,
          .burst = count,
          .spread = 70,
          .speed = speed,
          .lifetime = {0.6f, 1.1f},
          .size = size,
          .spin = {-220, 220},
          .gravity = {0, -2.2f, 0},
          .drag = 1.5f};
}

void FlowerTemplate(Node& root) {
  // Only the model is scaled. The collider and the effects are on or under the root, so their
  // sizes and heights are in the garden's own units and don't grow with `kFlowerScale`.
  Node& model = Model(root, "flower").SetLocalScale(kFlowerScale);
  auto& flower = root.Add<Flower>();
  flower.anim = model.Add<Animator>("GardenFlower");
  flower.renderer = model.At("Body").Get<MeshRenderer>();
  // Wider than the flower, for a small finger.
  flower.collider = root.Add<Collider>(CylinderShape{.radius = 0.38f, .height = 1.0f, .center = {0, 0.5f, 0}});
  flower.plantVfx = AddEffect(
      root, "Soil", Burst(Speck::Puff, {Rgb(0xC68A5E), Rgb(0xE2B48C)}, 8, {0.4f, 0.9f}, {0.1f, 0.18f}), {0, 0.05f, 0});
  ParticleSettings sparkles = effects::StarBurst();
  sparkles.size = {0.07f, 0.13f};
  flower.successVFX = AddEffect(root, "Sparkles", sparkles, {0, 0.5f, 0});
  // One burst for each kind, in the same order as `manager.colors`, so one index fits both lists.
  for (const Kind& kind : kKinds) {
    ParticleSettings petals = Burst(Speck::Petal, {Rgb(kind.petals), Rgb(kind.box)}, 14, {1, 2.2f}, {0.08f, 0.14f});
    petals.spread = 110;
    flower.waterVfx.push_back(AddEffect(root, std::string(kind.name) + "Petals", petals, {0, 0.55f, 0}));
  }
}

void AddPatterns(GardenManager& manager, Node& scene) {
  Node& beds = scene.AddChild("Patterns");
  for (int index = 0; const std::vector<Vec2>& points : kPatterns) {
    Node& node = beds.AddChild("Pattern" + std::to_string(index++));
    auto& pattern = node.Add<FlowerPattern>();
    // A pattern's points are flat, and their second number is the depth: {-2.35, 2.95} becomes x =
    // -2.35 and z = 2.95 on the ground.
    for (const Vec2& at : points) pattern.points.emplace_back(node.AddChild("Point", {at.x, 0, at.y}));
    manager.patterns.emplace_back(pattern);
  }
}

FlowerBox& AddBox(Node& boxes, const Kind& kind, float x, const Node& eye) {
  Node& node = boxes.AddChild(std::string(kind.name) + "Box", {x, 0, kBoxZ});
  node.tag = "Box";
  // Rays go past the box's node, so it doesn't hide what lies behind it from a touch.
  node.layer = Layer::IgnoreRaycast;
  // The model's name comes from the kind's, so "Tulip" loads "garden/box_tulip". A new kind needs
  // a box model that is named to match.
  Node& model = Model(node, std::string("box_") + utf8::ToLower(kind.name));
  auto& box = node.Add<FlowerBox>();
  box.renderer = model.At("Body").Get<MeshRenderer>();
  // The zone where a flower is taken reaches up to where the finger holds it, and a little out in front.
  auto& zone = node.Add<Collider>(BoxShape{.size = {1.65f, 1.6f, 1.3f}, .center = {0, 0.6f, -0.05f}});
  // The zone only notices a flower and doesn't stop it. It is 1.6 tall around 0.6, so it runs from
  // 0.2 below the ground to 1.4 above it.
  zone.isTrigger = true;
  zone.touchable = false;
  for (int point = 0; point < kDropPoints; ++point) {
    // This centres the row on the box: the five points fall at -0.54, -0.27, 0, 0.27 and 0.54.
    const float across = (point - (kDropPoints - 1) / 2.0f) * kDropSpacing;
    box.points.emplace_back(node.AddChild("Drop" + std::to_string(point), {across, kSoilTop, 0.02f})
                                .SetLocalEuler({0, 180, 0})
                                .SetLocalScale(kPlanted));
  }
  ParticleSettings puff = Burst(Speck::Puff, {Rgb(0xFFFFFF), Rgb(0xE6E0EA)}, 10, {0.8f, 1.4f}, {0.16f, 0.26f});
  puff.spread = 180;
  // The pull is upwards here, unlike in the other bursts, so the puff drifts up like smoke.
  puff.gravity = {0, 0.4f, 0};
  box.wrongBoxVFX = AddEffect(node, "Puff", puff, {0, 0.6f, -0.2f});
  ParticleSettings full = effects::StarBurst();
  full.colors = {Rgb(kind.petals), Rgb(0xFFFFFF), Rgb(0xFFE36B)};
  box.fullVFX = AddEffect(node, "Full", full, {0, 0.7f, -0.1f});

  Canvas& canvas = WorldCanvas(node, "Badge", {0.42f, 0.3f, -0.36f}, Vec2(300), 0.46f);
  // The badge copies the camera's rotation and so lies parallel to the screen, undistorted. It is
  // done once, so the camera has to be aimed before the boxes are made and keep its direction
  // afterwards.
  canvas.node().SetRotation(eye.Rotation());
  UiImage& circle = Picture(canvas.node(), "Circle", "disc", Fill());
  circle.color = Rgb(kind.petals);
  Picture(circle.node(), "Shine", "disc", Fill(26)).color = Rgb(0xFFFFFF, 0.25f);
  box.circle = circle.node();
  // The count hangs under the circle, so it moves and hides with it.
  box.numLabel = Text(circle.node(), "Count", TextStyle::Number, Fill(30));
  box.numLabel->format.fontSize = 190;
  return box;
}

WateringCan& AddCan(Node& scene) {
  Model(scene, "stone", kCanHome + Vec3(0.62f, 0, 0)).SetLocalScale({2.1f, 1, 1.8f});
  Node& node = scene.AddChild("WateringCan", kCanHome);
  Node& model = Model(node, "can");
  auto& can = node.Add<WateringCan>();
  // This is set first because the water's reach and the foam below are both measured from it.
  can.rainingHeight = kRainingHeight;
  // The can as it stands, and more, for a small finger.
  node.Add<Collider>(BoxShape{.size = {1.25f, 0.95f, 0.9f}, .center = {0.6f, 0.3f, 0}});
  can.pivot = model.At("Pivot");
  can.waterStreamRenderer = model.At("Stream").Get<MeshRenderer>();
  // It pours from the rose down, and runs dry from the rose down.
  can.waterStreamRenderer->material().SetKeyword("DISSOLVE", true);
  // The reach is centred half-way down the stream, at -0.675, and is 1.35 + 0.4 = 1.75 tall. It
  // runs from 0.2 above the can's origin to 1.55 below it, which is 0.2 past the stream at either
  // end.
  Node& reach = node.AddChild("Reach", {0, -can.rainingHeight / 2, 0});
  // The water has a node of its own because the layer belongs to a whole node. The can must be
  // found by the finger, while its water must let the finger through to the ground.
  reach.layer = Layer::IgnoreRaycast;
  auto& water = reach.Add<Collider>(CylinderShape{.radius = 0.42f, .height = can.rainingHeight + 0.4f});
  water.isTrigger = true;
  water.touchable = false;
  can.collider = water;
  ParticleSettings foam{.speck = Speck::Drop,
                        .colors = {Rgb(0xFFFFFF), Rgb(0xBFEFFF)},
                        .playsWhenActivated = false,
                        .rate = 40,
                        .area = {0.15f, 0, 0.15f},
                        .spread = 50,
                        .speed = {0.8f, 1.6f},
                        .lifetime = {0.35f, 0.6f},
                        .size = {0.06f, 0.11f},
                        .gravity = {0, -5, 0}};
  // With the can at its raining height this is 0.03 above the ground, where the stream lands.
  can.waterFoamVFX = AddEffect(node, "Foam", foam, {0, 0.03f - can.rainingHeight, 0});
  // The sparkles share the foam's node and so stay with it at the foot of the stream.
  can.waterFoamVFX->node().Add<ParticleSystem>(ParticleSettings{.speck = Speck::Sparkle,
                                                                .colors = {Rgb(0xFFFFFF), Rgb(0xFFF3B0)},
                                                                .playsWhenActivated = false,
                                                                .rate = 14,
                                                                .area = {0.2f, 0.4f, 0.2f},
                                                                .speed = {0.1f, 0.3f},
                                                                .lifetime = {0.4f, 0.8f},
                                                                .size = {0.08f, 0.14f}});
  return can;
}

PanelGardenGame& AddPanel(GardenManager& manager, Node& scene) {
  auto& panel = PanelScreen(scene, "PanelGardenGame").Add<PanelGardenGame>();
  Node& screen = panel.node();
  // The marks are plain nodes in the garden that the hints aim at, since a hint on the screen
  // needs a place in the world to follow. The middle box's mark uses `kBoxZ`, so it moves with the
  // row.
  Node& bed = scene.AddChild("BedMark", {-0.9f, 0.3f, 2.6f});
  Node& middleBox = scene.AddChild("BoxMark", {0, 0.7f, kBoxZ});
  Node& flowerMark = scene.AddChild("FlowerMark", {1.3f, 0.5f, 1.4f});
  const auto hand = [&](const char* name, Node& from, Node& to) -> Node& {
    return Hint(screen, name, At({0, 0}, 0), Gesture::Drag).node().Add<HintAim>(from, to).node();
  };
  // The watering hint follows the can itself and not its home, so the can must be made before the
  // panel.
  panel.interactions = {hand("WaterHint", manager.wateringCan->node(), bed), hand("SortHint", flowerMark, middleBox)};
  // The garden has no use for a button of its own to finish, and hides it.
  panel.buttonFinish =
      RoundButton(SafeArea(screen), "Finish", "icon_check", Tint::Green, At(kTopRight, {-130, -130}, kButton));
  AddShell(panel, Structs::MiniGames::Garden);
  return panel;
}

}  // namespace

Routine GardenScene(Node& scene) {
  // The flowers grow under it, before the boxes in the tree.
  auto& manager = scene.AddChild("Bed").Add<GardenManager>();
  Camera& camera = *AddCameras(scene, {{"Garden", kEye, kLookAt, kFieldOfView}}).mainCamera;
  camera.nearClip = 0.3f;
  camera.farClip = 120;
  camera.lighting = {.shadowRadius = 9, .focusDistance = 8};
  // The garden can also be built with no colour manager, and then this step is passed over.
  if (ColorManager::instance) ColorManager::instance->ChangeColors(Structs::Worlds::WenlooWorld);
  Model(scene, "stage").Add<StaticScenery>().cellSize = 4;
  Node& stones = scene.AddChild("Stones");
  for (int index = 0; const Vec2& at : kStones) {
    // Each stone is turned 37 degrees further than the last, up to 259 for the eighth, so that one
    // model doesn't look repeated.
    Model(stones, "stone", {at.x, 0, at.y}).SetLocalEuler({0, 37.0f * index++, 0});
  }
  stones.Add<StaticScenery>().cellSize = 4;
  co_await NextFrame();

  manager.zLimit = kZLimit;
  manager.ground = kGround;
  manager.flowerPrefab = scene.Assemble("FlowerTemplate", FlowerTemplate).SetActive(false);
  // The looks are matched against the template's own mesh, so the template has to be assembled
  // first.
  Looks(manager, *manager.flowerPrefab->GetBelow<MeshRenderer>());
  AddPatterns(manager, scene);
  Node& boxes = scene.AddChild("Boxes");
  for (int index = 0; const Kind& kind : kKinds) {
    // The index runs from 0 to 2 and is shifted by one, which puts the boxes at x = -1.72, 0 and
    // 1.72 with the daisy's in the middle.
    manager.boxes.emplace_back(AddBox(boxes, kind, (index++ - 1) * kBoxSpacing, camera.node()));
  }
  manager.wateringCan = AddCan(scene);
  manager.host = AddOnlooker(scene, Structs::Babies::Yolpa, kHost, kHostScale);
  // She watches the can and the flowers through the manager, and is added once the can is in
  // place.
  manager.host->node().Add<Watching>();
  AddSuccessEffect(boxes, {0, 0.8f, kBoxZ}, 1.6f);
  ParticleSettings petals = effects::Falling(Speck::Petal, {}, {5, 0.3f, 2}, 30);
  // The effect is made with no colours of its own, and takes those of the three kinds.
  for (const Kind& kind : kKinds) petals.colors.push_back(Rgb(kind.petals));
  petals.size = {0.12f, 0.2f};
  petals.spin = {-120, 120};
  petals.speed = {0.5f, 0.8f};
  // Without a prewarm the petals begin to fall from above when the finale is shown, and don't fill
  // the air all at once.
  petals.prewarms = false;
  // The manager gets the effect's node, not the particle system, and it stays hidden until the
  // finale.
  manager.finale = AddEffect(scene, "Petals", petals, {0, 4.2f, 2}).node().SetActive(false);
  co_await NextFrame();

  manager.panelGarden = AddPanel(manager, scene);
}

}  // namespace bawl::garden
