/*
 * Builds the ice-sculpture game in three stages with a frame between them: first the camera and
 * the plaza, then the statues with their ice, the tools, the tear and the host, and last the
 * panel. SculptManager is the hub: the helpers hang their nodes under its node, which is the scene
 * itself, and fill its lists of pieces and phases. Three things are matched by position or place
 * and must change together: the camera list and the Shot enum, the block sizes and the plinth's
 * top, and the statue's animator and the polish timeline that looks for it.
 */
#include "scenes/minigames/sculpt/sculpt_scene.h"

#include "core/events/events_manager.h"
#include "engine/anim/animator.h"
#include "engine/anim/timeline.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/model_asset.h"
#include "engine/render/static_scenery.h"
#include "engine/tween/tweener.h"
#include "home/cameras/camera_manager.h"
#include "minigames/onlooker.h"
#include "minigames/sculpt/panel_sculpt_game.h"
#include "minigames/sculpt/sculpt_manager.h"
#include "minigames/sculpt/sculpt_piece.h"
#include "minigames/sculpt/sculpt_tools.h"
#include "scenes/minigames/shell.h"
#include "scenes/props/effects.h"
#include "scenes/widgets/widgets.h"

namespace bawl::sculpt {
namespace {

using namespace minigame;
using Stage = Structs::SculptPhases;

// The height of the paving, below the origin because the statues are centred on the origin and
// stand on a plinth.
constexpr float kGround = -1.42f;
const Vec3 kTearWaits{0.8f, 0.35f, -0.95f};
const Vec3 kHost{-1.6f, kGround, -0.95f};

// The shots in the order of the camera list: the markers of blocks face the second and those of ice the third.
enum Shot { kPlaza, kAtBlocks, kAtChips, kAtPolish, kFinale };

// The ice is the same for every statue: four blocks side by side and one on top, broken from the top down.
struct Zone {
  // The block's middle, relative to the statue's node.
  Vec3 at;
  // Serves both as the collider's size and as the model's scale, so a block model has to measure
  // one unit a side to fill its collider.
  Vec3 size;
  // Degrees by which the model alone is set askew, in full about y and by half about z: 8 gives a
  // turn of 8 and a tilt of 4. The collider stays square to the axes.
  float turn = 0;
};
// The lower pair reaches down to -0.41 - 0.39 = -0.8, exactly the plinth's top. The rows and
// columns leave gaps of 0.01 to 0.02, so that neighbouring colliders do not start out overlapping.
constexpr Zone kBlocks[] = {{{0, 0.98f, -0.02f}, {0.72f, 0.4f, 0.72f}, 8},
                            {{-0.41f, 0.38f, -0.02f}, {0.8f, 0.78f, 1}, -4},
                            {{0.41f, 0.38f, -0.02f}, {0.8f, 0.78f, 1}, 5},
                            {{-0.41f, -0.41f, -0.02f}, {0.8f, 0.78f, 1}, 3},
                            {{0.41f, -0.41f, -0.02f}, {0.8f, 0.78f, 1}, -6}};
// The blocks' middles lie this much in front of their nodes, so that their badges stand out of their fronts.
constexpr float kBadgeDepth = 0.12f;

struct Statue {
  const char* name;
  const char* model;
  // Where its chips of ice cling, in breaking order.
  std::array<Vec3, 4> chips;
};
const Statue kStatues[] = {
    {"Swan",
     "sculpt/swan",
     {{{0.02f, 0.4f, -0.42f}, {-0.36f, -0.08f, -0.1f}, {0.36f, -0.08f, -0.1f}, {0, -0.4f, -0.46f}}}},
    {"Seal",
     "sculpt/seal",
     {{{0, 0.5f, -0.42f}, {-0.34f, -0.38f, -0.24f}, {0.34f, -0.38f, -0.24f}, {0, -0.25f, -0.38f}}}},
    {"Bear", "sculpt/bear", {{{-0.19f, 0.46f, -0.1f}, {0.19f, 0.46f, -0.1f}, {0, 0.1f, -0.4f}, {0, -0.36f, -0.36f}}}},
};

// The list must keep the order of Shot, since AddPhases picks each phase's camera by that index.
CameraManager& AddCamera(Node& scene) {
  CameraManager& cameras = AddCameras(scene, {{"Plaza", {0.5f, 1.1f, -7.4f}, {-0.3f, -0.25f, 0}, 34},
                                              {"AtBlocks", {0.15f, 0.7f, -5.1f}, {-0.15f, 0.12f, 0}, 36},
                                              {"AtChips", {0.1f, 0.3f, -3.1f}, {0, -0.08f, 0}, 36},
                                              {"AtPolish", {0.3f, 0.45f, -4.4f}, {-0.5f, -0.15f, 0}, 36},
                                              {"Finale", {-1.4f, 0.55f, -5.4f}, {-1.75f, -0.3f, 0}, 36, 2}});
  Camera& camera = *cameras.mainCamera;
  camera.nearClip = 0.3f;
  camera.farClip = 30;
  // The shadows are centred on a fixed point between the plinth and the host, with a radius that
  // takes in both, and so do not depend on the shot.
  camera.lighting = {.toSun = {-0.45f, 0.75f, -0.5f}, .shadowRadius = 3.2f, .focus = Vec3(-0.4f, -0.6f, 0)};
  return cameras;
}

// A still body that what falls lands on.
void AddFloor(Node& parent, const char* name, Vec3 at, ColliderShape shape) {
  // Left out of touches, so that a tap is meant for the zones and not for the ground or the plinth
  // behind them.
  Node& floor = parent.AddChild(name, at);
  floor.Add<Collider>(std::move(shape)).touchable = false;
  floor.Add<RigidBody>();
}

void AddPlaza(Node& scene) {
  Node& plaza = PlaceModel(scene, "sculpt/plaza");
  plaza.Add<StaticScenery>().cellSize = 4;
  // The box is half a metre thick and its middle lies 0.25 below kGround, which puts its upper
  // face exactly at kGround.
  AddFloor(scene, "Ground", {0, kGround - 0.25f, 0}, BoxShape{.size = {30, 0.5f, 30}});
  // The cylinder's centre is raised by half its height, so it stands on the ground and ends at
  // -1.42 + 0.62 = -0.8, where the lowest blocks begin.
  AddFloor(scene, "Plinth", {0, kGround, 0}, CylinderShape{.radius = 0.74f, .height = 0.62f, .center = {0, 0.31f, 0}});

  ParticleSettings flakes = effects::Falling(Speck::Flake, {kWhite, Rgb(0xE4F4FF)}, {5.5f, 0.3f, 4}, 16);
  flakes.speed = {0.4f, 0.65f};
  flakes.size = {0.05f, 0.09f};
  AddEffect(scene, "Snowflakes", flakes, {0, 2.6f, -1.2f});
  ParticleSettings glow = effects::Falling(Speck::Glow, {kWhite}, {5.5f, 0.3f, 4}, 18);
  glow.speed = {0.35f, 0.55f};
  AddEffect(scene, "Snow", glow, {0, 2.6f, -1.2f});
}

// Chips of ice fly from where a tool strikes.
ParticleSystem& AddChips(Node& scene, const char* name, float size) {
  // Here `size` scales both speed and speck: at 0.6 the sparkles leave at 0.84 to 1.68 and measure
  // 0.03 to 0.072. The burst neither loops nor starts on activation, so it has to be played for
  // each stroke.
  ParticleSettings chips{.speck = Speck::Sparkle,
                         .colors = {kWhite, Rgb(0xCDEBFF), Rgb(0xA9DCFF)},
                         .playsWhenActivated = false,
                         .loops = false,
                         .burst = 22,
                         .direction = {0, 0.6f, -1},
                         .spread = 75,
                         .speed = {1.4f * size, 2.8f * size},
                         .lifetime = {0.5f, 0.9f},
                         .size = {0.05f * size, 0.12f * size},
                         .spin = {-300, 300},
                         .gravity = {0, -5, 0},
                         .drag = 1};
  ParticleSystem& burst = AddEffect(scene, name, chips);
  // The frost reuses the same settings, so what is not set again, such as direction, spread,
  // lifetime and drag, carries over from the sparkles. Its speed does not scale with `size`.
  chips.speck = Speck::Puff;
  chips.burst = 6;
  chips.colors = {Rgb(0xF4FAFF)};
  chips.speed = {0.3f, 0.6f};
  chips.size = {0.15f * size, 0.25f * size};
  chips.gravity = Vec3(0);
  chips.endSize = 2;
  AddEffect(burst.node(), "Frost", chips);
  return burst;
}

// Fills the template for the mark on a zone. The animator sits on the badge model and not on the
// root, so its motion leaves the root's collider alone.
void Badge(Node& root) {
  auto& gizmo = root.Add<TapZoneGizmo>();
  // Generous, for a small finger.
  root.Add<Collider>(SphereShape{.radius = 0.34f});
  Node& badge = PlaceModel(root, "sculpt/badge");
  gizmo.tweenAnimation = badge.Add<Animator>("SculptBadge");
  Canvas& canvas = widgets::WorldCanvas(badge.At("Coin"), "Number", {0, 0, 0.16f}, Vec2(200), 0.4f);
  // The number lies in front of the coin along the coin's own z, and the half turn makes it
  // readable from that side.
  canvas.node().SetLocalEuler({0, 180, 0});
  gizmo.numLabel = widgets::Text(canvas.node(), "Label", widgets::TextStyle::Title);
  gizmo.numLabel->format.fontSize = 150;
  ParticleSettings fizzle = effects::StarBurst();
  fizzle.speck = Speck::Puff;
  fizzle.colors = {Rgb(0xC9C3E6), Rgb(0xE8E4F7)};
  fizzle.burst = 8;
  fizzle.speed = {0.4f, 0.8f};
  fizzle.size = {0.1f, 0.18f};
  gizmo.wrongTapZoneVFX = AddEffect(root, "Fizzle", fizzle, {0, 0, 0.1f});
}

// Makes one breakable piece of ice. The collider is both what is touched and the shape of the
// rigid body, while the caller adds the visible model. `index` counts from 1 within its own list.
TapZone& AddZone(Node& statue, std::string name, int index, Vec3 at, ColliderShape grip, float mass) {
  Node& node = statue.AddChild(std::move(name), at);
  auto& zone = node.Add<TapZone>();
  zone.index = index;
  node.Add<Collider>(std::move(grip));
  zone.rg = node.Add<RigidBody>();
  zone.rg->mass = mass;
  zone.rg->drag = 0.1f;
  zone.rg->angularDrag = 0.3f;
  return zone;
}

// Every statue is built at the same spot with its own full set of ice, and the manager's
// currentSculptPiece tells which one is in play.
SculptPiece& AddStatue(SculptManager& manager, const Statue& plan) {
  Node& node = manager.node().AddChild(plan.name);
  auto& statue = node.Add<SculptPiece>();
  Node& model = PlaceModel(node, plan.model);
  statue.icon = model.At("Icon");
  // The animator must sit on a direct child of the statue's node, because the polish timeline
  // searches just that level.
  model.Add<Animator>("SculptStatue");

  int index = 0;
  for (const Zone& block : kBlocks) {
    const Vec3 front(0, 0, -kBadgeDepth);
    ++index;
    TapZone& zone = AddZone(node, "block" + std::to_string(index), index, block.at + front,
                            BoxShape{.size = block.size, .center = -front}, 2.5f);
    // The model is moved back by the depth that the node was brought forward, as the collider's
    // centre is, so both stay at block.at. The remainder cycles through three models: blocks 1 to
    // 5 use 1, 2, 0, 1, 2.
    PlaceModel(zone.node(), "sculpt/block" + std::to_string(index % 3), -front)
        .SetLocalScale(block.size)
        .SetLocalEuler({0, block.turn, block.turn / 2});
    statue.blocks.push_back(zone);
  }
  // The count starts again for the chips, so an index is unique within blocks or ices but not
  // across both.
  index = 0;
  for (const Vec3& chip : plan.chips) {
    ++index;
    TapZone& zone = AddZone(node, "ice" + std::to_string(index), index, chip, SphereShape{.radius = 0.19f}, 3);
    // The chips share one model, varied by its angles: x = -0.36 turns it by -21.6 degrees to its
    // side, and the roll grows by 40 degrees a chip.
    PlaceModel(zone.node(), "sculpt/chip").SetLocalScale(1.15f).SetLocalEuler({0, chip.x * 60, index * 40.0f});
    statue.ices.push_back(zone);
  }
  manager.sculptPieces.push_back(statue);
  return statue;
}

// The tool waits, put away, until its phase; each stroke shows its pivot while it swings. The hand that holds the pivot
// turns the swing so that the camera sees it across, and not end on.
template <class Tool>
Node& AddTool(SculptManager& manager, const char* name, const char* model, Vec3 handTurn, Vec3 pivotAt,
              ParticleSystem& chips) {
  Node& node = manager.node().AddChild(name).SetActive(false);
  auto& tool = node.Add<Tool>();
  Node& hand = node.AddChild("Hand").SetLocalEuler(handTurn);
  tool.pivot = hand.AddChild("Pivot", pivotAt).SetActive(false);
  PlaceModel(*tool.pivot, model);
  tool.vfx = chips;
  return node;
}

SculptTear& AddTear(SculptManager& manager) {
  Node& node = manager.node().AddChild("Tear", kTearWaits).SetActive(false);
  PlaceModel(node, "sculpt/tear");
  manager.tearAnim = node.Add<Animator>("SculptTear");
  // The tear answers no touch of its own: the panel's button sends it.
  node.Add<Collider>(SphereShape{.radius = 0.2f}).touchable = false;
  ParticleSettings trail = effects::Glitter(0.16f);
  // It sheds a few sparkles while it waits, and more the further it travels.
  trail.rate = 10;
  trail.ratePerDistance = 14;
  trail.colors = {kWhite, Rgb(0xBFEFFF), Rgb(0xFFF3B0)};
  AddEffect(node, "Sparkles", trail);
  return node.Add<SculptTear>();
}

// The polish: the statue takes its shine, sparkles burst from it and go on glittering, the tear melts into it, and
// Brimmory cheers.
void AddPolish(SculptManager& manager, SculptTear& tear, Onlooker& host) {
  ParticleSettings burst = effects::StarBurst();
  burst.speck = Speck::Sparkle;
  burst.colors = {kWhite, Rgb(0xBFEFFF), Rgb(0xFFF3B0)};
  burst.burst = 40;
  burst.speed = {1.2f, 2.4f};
  burst.size = {0.1f, 0.2f};
  ParticleSystem& sparkles = AddEffect(manager.node(), "PolishBurst", burst);
  ParticleSettings glitter = effects::Glitter(0.7f);
  glitter.rate = 14;
  glitter.area = {0.55f, 0.8f, 0.45f};
  Node& shine = AddEffect(manager.node(), "Glitter", glitter).node().SetActive(false);

  auto& timeline = manager.node().Add<Timeline>();
  // The statue is looked up when the call runs, since the one in play need not be known while the
  // scene is built. Children without an animator, such as the ice zones, are passed over.
  timeline.AddCall(0, [&manager] {
    for (Node& part : manager.currentSculptPiece->node().Children()) {
      if (auto* polish = part.Get<Animator>()) polish->SetTrigger("Polish");
    }
  });
  timeline.AddCall(0, [&sparkles] { sparkles.Play(); });
  // InBack swells the tear a little before it shrinks to nothing, which ends at 0.6 seconds, after
  // the glitter has come on at 0.4.
  timeline.AddCall(0.1f, [&tear] { tear.Tweens().Scale(tear.node(), 0, 0.5f).SetEase(Ease::InBack); });
  timeline.AddActivation(0.4f, shine, true);
  timeline.AddCall(1.2f, [&host] { host.Cheer(); });
  tear.statueTimeline = timeline;
}

// Each phase's camera and what is live in it.
void AddPhases(SculptManager& manager, const CameraManager& cameras, Node& hammer, Node& chisel) {
  // The last two phases list no elements: the tear is not switched through this list as the tools
  // are.
  manager.phases = {{.phase = Stage::Hammer, .cam = cameras.cameras[kAtBlocks], .elements = {hammer}},
                    {.phase = Stage::Chisel, .cam = cameras.cameras[kAtChips], .elements = {chisel}},
                    {.phase = Stage::Tear, .cam = cameras.cameras[kAtPolish]},
                    {.phase = Stage::End, .cam = cameras.cameras[kFinale]}};
}

}  // namespace

// The order matters: the phases need the cameras and the tools, the polish needs the tear and the
// host, and the panel's hints need the mark they point at.
Routine SculptScene(Node& scene) {
  auto& manager = scene.Add<SculptManager>();
  const CameraManager& cameras = AddCamera(scene);
  AddPlaza(scene);
  co_await NextFrame();

  manager.tapZonePrefab = scene.Assemble("TapZone", Badge).SetActive(false);
  for (const Statue& plan : kStatues) AddStatue(manager, plan);
  // The hand's quarter turn about z carries the pivot's offset of 0.9 from above to the +x side,
  // so the hammer swings from beside the block. The chisel needs neither, and its pivot stays on
  // its node.
  Node& hammer =
      AddTool<Hammer>(manager, "Hammer", "sculpt/hammer", {0, 0, -90}, {0, 0.9f, 0}, AddChips(scene, "BlockChips", 1));
  Node& chisel =
      AddTool<Chisel>(manager, "Chisel", "sculpt/chisel", Vec3(0), Vec3(0), AddChips(scene, "IceChips", 0.6f));
  AddPhases(manager, cameras, hammer, chisel);
  Onlooker& host = AddOnlooker(scene, Structs::Babies::Brimmory, kHost, 1.05f);
  AddPolish(manager, AddTear(manager), host);
  AddSuccessEffect(scene, {0, 0.2f, -0.7f}, 0.8f);
  co_await NextFrame();

  // One node serves the hints of both the hammer and the chisel, so it must exist before the panel
  // is built.
  Node& nextZone = scene.AddChild("NextZone");
  nextZone.Add<NextZoneMark>();
  manager.panelSculpt = AddPanel(manager, nextZone);
}

}  // namespace bawl::sculpt
