#include "scenes/minigames/jewels/jewels_scene.h"

#include "core/enum_names.h"
#include "core/ui/hint_hand.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/model_asset.h"
#include "engine/render/static_scenery.h"
#include "home/cameras/camera_manager.h"
#include "minigames/hint_aim.h"
#include "minigames/jewels/jewell.h"
#include "minigames/jewels/jewell_container.h"
#include "minigames/jewels/jewells_manager.h"
#include "minigames/jewels/panel_jewells_game.h"
#include "minigames/onlooker.h"
#include "scenes/minigames/shell.h"
#include "scenes/props/effects.h"
#include "scenes/widgets/widgets.h"

namespace bawl::jewels {
namespace {

using namespace minigame;
using Shape = Structs::JewellTypes;

// What the finger picks, and nothing else.
constexpr Layer kGems{9};
constexpr float kTrayY = 0.08f;
constexpr float kGemReach = 0.065f;  // A little bigger than a gem, for small fingers.
const Vec3 kLidHinge{0, 0.08f, 0.18f};

const Vec3 kRecesses[] = {{-0.17f, kTrayY, 0.075f},  {0, kTrayY, 0.075f},  {0.17f, kTrayY, 0.075f},
                          {-0.17f, kTrayY, -0.075f}, {0, kTrayY, -0.075f}, {0.17f, kTrayY, -0.075f}};
const Vec3 kLooseGems[] = {{-0.5f, 0, -0.06f}, {-0.4f, 0, -0.3f}, {-0.14f, 0, -0.36f},
                           {0.14f, 0, -0.36f}, {0.4f, 0, -0.3f},  {0.5f, 0, -0.06f}};

Camera& AddCamera(Node& scene) {
  Camera& camera = *AddCameras(scene, {{"Table", {0, 0.78f, -1.4f}, {0, 0.1f, 0.05f}, 38},
                                       {"AtBox", {0, 0.72f, -0.8f}, {0, 0.02f, -0.06f}, 46},
                                       {"Closed", {0.05f, 0.5f, -1.0f}, {0.05f, 0.12f, 0.08f}, 38, 2.5f}})
                        .mainCamera;
  camera.nearClip = 0.05f;
  camera.farClip = 12;
  camera.lighting = {.shadowRadius = 1.2f, .focusDistance = 1};
  return camera;
}

ParticleSystem& Burst(Node& parent, const char* name, int count, float size, Vec3 at) {
  ParticleSettings stars = effects::StarBurst();
  stars.playsWhenActivated = false;
  stars.loops = false;
  stars.burst = count;
  stars.size = {size * 0.6f, size};
  return AddEffect(parent, name, stars, at);
}

// A burst, when there is one, lights the whole outline at once: the gem that starts it may leave the recess in a
// moment, and the outline's stream stops with that.
ParticleSystem& Outline(Node& parent, const char* name, Color color, int burst = 0) {
  ParticleSettings glow = effects::Glitter(0.06f);
  glow.colors = {color, kWhite};
  glow.playsWhenActivated = false;
  glow.prewarms = false;
  glow.rate = 14;
  glow.burst = burst;
  glow.size = {0.02f, 0.035f};
  if (burst > 0) {
    glow.colors = {color};
    glow.size = {0.03f, 0.05f};
    glow.growIn = 0.15f;
  }
  return AddEffect(parent, name, glow, {0, 0.02f, 0});
}

// The idle hint: a gem that fits sparkles all round, with a fresh puff of sparks each second, so that it is found at
// a glance among the others.
ParticleSystem& HintGlow(Node& gem) {
  ParticleSettings glow = effects::Glitter(0.07f);
  glow.colors = {Rgb(0xFFF3B0), Rgb(0xFFE27A), kWhite};
  glow.playsWhenActivated = false;
  glow.prewarms = false;
  glow.rate = 18;
  glow.burst = 8;
  glow.size = {0.03f, 0.05f};
  glow.growIn = 0.2f;
  return AddEffect(gem, "Glow", glow, {0, 0.03f, 0});
}

void AddBox(JewellsManager& manager, Node& scene) {
  Node& box = PlaceModel(scene, "jewels/box");
  // The lid is hinged on the back edge and opens up and away from the child; the hinge faces backwards, so that
  // opening is a turn of -90 degrees about its own x.
  Node& hinge = scene.AddChild("Hinge", kLidHinge).SetLocalEuler({0, 180, 0});
  manager.boxTap = hinge.AddChild("Lid");
  PlaceModel(*manager.boxTap, "jewels/lid").SetLocalEuler({0, 180, 0});
  manager.openBoxVFX = Burst(scene, "OpenBox", 24, 0.05f, {0, 0.2f, 0});
  manager.closeBoxVFX = Burst(scene, "CloseBox", 40, 0.07f, {0, 0.15f, 0});
  ParticleSettings sparkle = effects::Glitter(0.04f);
  sparkle.playsWhenActivated = sparkle.loops = sparkle.prewarms = false;
  sparkle.burst = 18;
  sparkle.colors = {Rgb(0xFFE27A), kWhite};
  sparkle.size = {0.025f, 0.05f};
  manager.successVFX = AddEffect(scene, "Success", sparkle, {0, kTrayY + 0.04f, 0});

  for (int index = 0; const Vec3& place : kRecesses) {
    const Shape shape = static_cast<Shape>(index++);
    Node& slot = box.AddChild(std::string("Slot") + ToString(shape), place);
    slot.layer = Layer::IgnoreRaycast;
    auto& container = slot.Add<JewellContainer>();
    container.jewellType = shape;
    auto& trigger = slot.Add<Collider>(BoxShape{.size = {0.12f, 0.12f, 0.11f}, .center = {0, 0.03f, 0}});
    trigger.isTrigger = true;
    trigger.touchable = false;
    PlaceModel(slot, "jewels/recess" + std::to_string(ToInt(shape)), {0, 0.005f, 0});
    container.containerTap = PlaceModel(slot, "jewels/rim" + std::to_string(ToInt(shape)), {0, 0.01f, 0});
    container.outlineRightVFX = Outline(slot, "Right", Rgb(0xFFE27A));
    container.outlineWrongVFX = Outline(slot, "Wrong", Rgb(0xF0405A), 14);
    manager.jewellContainers.emplace_back(container);
  }
}

void AddGems(JewellsManager& manager, Node& scene) {
  manager.jewellLayer = MaskOf(kGems);
  for (int index = 0; const Vec3& place : kLooseGems) {
    const Shape shape = static_cast<Shape>(index++);
    Node& gem = scene.AddChild(std::string("Gem") + ToString(shape), place);
    gem.layer = kGems;
    auto& jewell = gem.Add<Jewell>();
    jewell.jewellType = shape;
    jewell.sphereCollider = gem.Add<Collider>(SphereShape{.radius = kGemReach, .center = {0, 0.03f, 0}});
    PlaceModel(gem, "jewels/gem" + std::to_string(ToInt(shape)));
    jewell.outlineVFX = HintGlow(gem);
    manager.jewells.emplace_back(jewell);
  }
}

PanelJewellsGame& AddPanel(JewellsManager& manager) {
  auto& panel = PanelScreen(manager.node(), "PanelJewellsGame").Add<PanelJewellsGame>();
  // The hand slides the first gem into its own recess, wherever the shuffle has put them.
  const Jewell& gem = *manager.jewells.front();
  const auto slot = std::ranges::find(manager.jewellContainers, gem.jewellType,
                                      [](const Ref<JewellContainer>& s) { return s->jewellType; });
  Node& hand = widgets::Hint(panel.node(), "DragHint", At({0, 0}, 0), HintHand::Gesture::Drag).node();
  hand.Add<HintAim>(gem.node(), (*slot)->node());
  panel.interaction = hand;
  panel.interactions = {hand};
  AddShell(panel, Structs::MiniGames::Jewells);
  return panel;
}

}  // namespace

Routine JewelsScene(Node& scene) {
  // The manager goes where the finger picks a gem, so it has a node of its own.
  auto& manager = scene.AddChild("JewelBox").Add<JewellsManager>();
  AddCamera(scene);
  PlaceModel(scene, "jewels/room").Add<StaticScenery>().cellSize = 2;
  co_await NextFrame();

  AddBox(manager, scene);
  AddGems(manager, scene);
  AddOnlooker(scene, Structs::Babies::Wrenaby, {0.6f, 0, 0.34f}, 0.23f);
  AddSuccessEffect(scene, {0, 0.25f, 0}, 0.15f);
  co_await NextFrame();

  manager.panelJewellsGame = AddPanel(manager);
}

}  // namespace bawl::jewels
