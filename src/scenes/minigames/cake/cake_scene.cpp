/*
 * Builds the cake game's kitchen over three frames and fills in the manager's references as it
 * goes. The camera and the room come first, then the bowl, the food, the oven, the stand and the
 * finale, and last the panel. The order matters: the food looks up a node inside the bowl, and the
 * panel is given the manager's camera. Models are scaled from house units to metres, so a position
 * under a scaled prop is in house units and one beside it is in metres. Props that are needed
 * later are built now and left inactive.
 */
#include "scenes/minigames/cake/cake_scene.h"

#include "core/events/events_manager.h"
#include "core/input/shake_event.h"
#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/model_asset.h"
#include "engine/render/static_scenery.h"
#include "engine/tween/tweener.h"
#include "home/cameras/camera_manager.h"
#include "minigames/cake/cake_element.h"
#include "minigames/cake/cake_info.h"
#include "minigames/cake/cake_layers.h"
#include "minigames/cake/cake_manager.h"
#include "minigames/cake/interactive_object.h"
#include "minigames/cake/panel_cake_game.h"
#include "minigames/onlooker.h"
#include "scenes/minigames/shell.h"
#include "scenes/props/effects.h"
#include "scenes/props/idle_motion.h"

namespace bawl::cake {
namespace {

using namespace minigame;
using Type = Structs::CakeElementTypes;

// The kitchen's models are in the units of the house.
constexpr float kMetresPerUnit = 0.25f;
const Vec3 kOnStand{0, 0.0624f, 0};
const Vec3 kOven{0.94f, 0, 0.06f};
const Vec3 kPantry{-0.26f, 0.035f, -0.05f};
const Vec3 kInBowl{0, 0.058f, 0};
const Vec3 kEggOverBowl{0, 0.2f, 0};
const Vec3 kFirstPour{-0.1f, 0.225f, 0.01f};
const Vec3 kSecondPour{-0.08f, 0.225f, -0.01f};

// The scale applies to what is inside the prop and not to `position`, which stays in the parent's
// units. `kOven`, for one, is in metres.
Node& Prop(Node& parent, const std::string& model, Vec3 position = {}) {
  return PlaceModel(parent, "cake/" + model, position).SetLocalScale(kMetresPerUnit);
}

// It waits unseen, and plays its clip when it is shown.
Node& Cued(Node& prop, const char* controller) { return prop.SetActive(false).Add<Animator>(controller).node(); }

Camera& AddCamera(Node& scene) {
  // A held egg hangs 0.64 from the eye, so the second shot keeps the bowl a little farther than that.
  Camera& camera = *AddCameras(scene, {{"Kitchen", {0.3f, 0.5f, -1.25f}, {0.3f, 0.2f, 0}, 36},
                                       {"AtBowl", {0, 0.43f, -0.59f}, {0, 0.15f, 0}, 44},
                                       {"AtOven", {0.93f, 0.32f, -0.84f}, {0.8f, 0.11f, 0.06f}, 35, 2.5f},
                                       {"AtCake", {0, 0.37f, -0.91f}, {0, 0.112f, 0}, 31},
                                       {"AtTop", {0, 0.42f, -0.92f}, {0, 0.14f, 0}, 32},
                                       {"Finale", {-0.03f, 0.35f, -0.86f}, {-0.03f, 0.175f, 0}, 31}})
                        .mainCamera;
  camera.nearClip = 0.1f;
  camera.farClip = 8;
  camera.lighting = {.shadowRadius = 1.1f, .focusDistance = 1};
  return camera;
}

void AddKitchen(Node& scene) {
  Node& kitchen = Prop(scene, "kitchen");
  kitchen.Walk([](Node& part) {
    if (part.name == "ViewWorldParvenne") part.SetActive(true);
  });
  kitchen.Add<StaticScenery>().cellSize = 1;
}

void AddBowl(CakeManager& manager, Node& scene) {
  Node& mixing = Prop(scene, "mixing");
  manager.varillas = mixing.Add<Animator>("CakeWhisk");
  // The food is given this bowl's "Contents" node, so the bowl must exist before the pantry is
  // stocked.
  manager.cuenco = mixing.At("Bowl");

  // Deep and tall, since a held thing is nearer the eye than the bowl that it seems to be over.
  Node& mouth = manager.cuenco->AddChild("Mouth");
  // Rays pass through the mouth, which would otherwise stand in front of the things to be picked
  // up or dropped.
  mouth.layer = Layer::IgnoreRaycast;
  // These are house units, since the node is inside the scaled model: 1.3 tall is about 0.33 m and
  // 1.6 deep is 0.4 m.
  auto& trigger = mouth.Add<Collider>(BoxShape{.size = {0.45f, 1.3f, 1.6f}, .center = {0, 0.25f, -0.2f}});
  trigger.isTrigger = true;
  trigger.touchable = false;
  mouth.Add<InteractiveObject>();

  manager.animationDestinationEgg = scene.AddChild("EggOverBowl", kEggOverBowl);
  manager.animationDestination = scene.AddChild("FirstPour", kFirstPour);
  manager.animationDestination2 = scene.AddChild("SecondPour", kSecondPour);
}

CakeElement& AddFoodstuff(CakeManager& manager, const char* name, Type type, Vec3 position, ColliderShape grip) {
  Node& object = manager.node().AddChild(name, position);
  object.tag = InteractiveObject::kIngredientTag;
  auto& piece = object.Add<CakeElement>();
  piece.type = type;
  // Unlike a piece from the bar, which moves a "Body" and leaves its root on the stand, a
  // foodstuff is moved whole.
  piece.movableGameObject = object;
  piece.collider = object.Add<Collider>(grip);
  piece.bowlParentTransform = manager.cuenco->At("Contents");
  manager.cakeElementsInScene.push_back(piece);
  return piece;
}

void AddEgg(CakeManager& manager, Vec3 besidePantry, Vec3 yolkInBowl) {
  CakeElement& egg = AddFoodstuff(manager, "Egg", Type::Eggs, kPantry + besidePantry, SphereShape{0.046f});
  // The timing differs a little from egg to egg, 0.9, 0.815 and 0.93, so the three don't rock in
  // step.
  egg.staticGameObject = idle::Rock(Prop(egg.node(), "egg"), 6, 0.9f + besidePantry.x);
  egg.animatedGameObject = Cued(Prop(egg.node(), "cracked_egg"), "CakeEgg");
  // The yolk is a child of the egg, so its place is measured from where the egg hangs as it is
  // cracked, `kEggOverBowl`. For the first egg that gives (-0.045, 0.058 + 0.003 - 0.2, 0.02), or
  // 0.139 below the egg, which is inside the bowl.
  egg.otherAppearGameObject = Cued(Prop(egg.node(), "yolk", kInBowl + yolkInBowl - kEggOverBowl), "CakeYolk");
}

CakeElement& AddIngredient(CakeManager& manager, const char* name, const char* model, const char* remains,
                           Vec3 position) {
  CakeElement& pack = AddFoodstuff(manager, name, Type::Ingredients, position, BoxShape{{0.11f, 0.15f, 0.1f}});
  pack.animTime = 1.8f;
  pack.staticGameObject = Prop(pack.node(), model);
  // The same model is built twice, one copy that stands still and one that plays the pouring clip.
  pack.animatedGameObject = Cued(Prop(pack.node(), model), "CakePour");
  // The stream is switched on inside a prop that is still inactive, so it appears together with
  // the pouring pack.
  pack.animatedGameObject->At("Stream").SetActive(true);
  // A pack may pour from either of two spots, so the heap is placed from their midpoint, (-0.09,
  // 0.225, 0). From the first spot it lands at x = -0.01 and from the second at x = 0.01, a
  // centimetre off the middle either way.
  pack.otherAppearGameObject =
      Cued(Prop(pack.node(), remains, kInBowl - (kFirstPour + kSecondPour) / 2.0f), "CakeHeap");
  return pack;
}

void StockPantry(CakeManager& manager) {
  // The eggs' places are offsets from `kPantry`, while the flour's and the milk's are places in
  // the scene.
  AddEgg(manager, {0, 0, 0}, {-0.045f, 0.003f, 0.02f});
  AddEgg(manager, {-0.085f, 0, 0.03f}, {0.05f, 0.004f, 0.025f});
  AddEgg(manager, {0.03f, 0, 0.095f}, {0, 0.005f, 0.06f});
  AddIngredient(manager, "Flour", "flour", "flour_heap", {-0.225f, 0.063f, -0.06f});
  AddIngredient(manager, "Milk", "milk", "milk_pool", {-0.345f, 0.063f, -0.01f});
}

void AddOven(CakeManager& manager, Node& scene) {
  Node& oven = Prop(scene, "oven", kOven);
  manager.horno = oven.Add<Animator>("CakeOven");
  manager.molde = oven.At("Tin");
  ParticleSettings steam = effects::Smoke();
  steam.playsWhenActivated = steam.prewarms = false;
  steam.rate = 7;
  steam.area = {0.2f, 0, 0.2f};
  steam.speed = 0.35f;
  steam.lifetime = 1.7f;
  steam.size = {0.14f, 0.2f};
  // The steam hangs in the tin's own house units, so 0.35 up is nearly 0.09 m.
  manager.cakeSteamVFX = AddEffect(*manager.molde, "Steam", steam, {0, 0.35f, 0});
}

void AddStand(CakeManager& manager, Node& scene) {
  manager.portaTartas = scene.AddChild("CakeStand").SetActive(false);
  Prop(*manager.portaTartas, "stand");
  manager.initPos = scene.AddChild("CakePlace", kOnStand);

  // Its node is where the bottom floor's is, so cream and rings that are dropped on the table go there.
  Node& table = scene.AddChild("TableTop", kOnStand);
  table.layer = cake_layer::kWorld;
  // The box is given in the scene's coordinates, and taking away the node's own place turns them
  // into local ones. The top face comes out at y = -0.01 + 0.01 = 0, the height of the table.
  table.Add<Collider>(BoxShape{.size = {2, 0.02f, 0.6f}, .center = Vec3(0, -0.01f, -0.11f) - kOnStand}).touchable =
      false;
  manager.collisionableLayerMask = MaskOf(cake_layer::kBase) | MaskOf(cake_layer::kWorld);
}

// When the candle goes out, it smokes, confetti falls and the stand turns to and fro to show the cake off.
void AddFinale(CakeManager& manager, Onlooker& host) {
  ParticleSettings confetti = effects::Falling(Speck::Confetti, {}, {2, 0.2f, 0.6f}, 26);
  confetti.colors = effects::StarBurst().colors;
  confetti.speed = {0.5f, 0.9f};
  confetti.lifetime = 3;
  Node& shower = AddEffect(manager.node(), "Confetti", confetti, {-0.08f, 0.5f, 0}).node();
  shower.SetLocalScale(kMetresPerUnit).SetActive(false);
  // This runs long after the function has returned. What it captures are references to things that
  // live in the scene, so it must not start using a local such as `confetti`.
  manager.Listen(EventsManager::OnBlowTorches, [&] {
    shower.SetActive(true);
    // The angle is 30 * sin(phase): 30 degrees a quarter of the way through, 0 at half, -30 at
    // three quarters and 0 again at the end. Each round ends where the next begins, so the endless
    // loop has no jump, and the linear ease keeps it from pausing there.
    const auto swing = [&manager](float phase) { manager.portaTartas->SetLocalEuler(kUp * 30.0f * std::sin(phase)); };
    manager.Tweens().Run(0, 2 * kPi, 9, swing).SetEase(Ease::Linear).SetLoops(Tween::kForever);
    host.Cheer();
  });
}

}  // namespace

Routine CakeScene(Node& scene) {
  auto& manager = scene.Add<CakeManager>();
  manager.cam = AddCamera(scene);
  manager.shaker = scene.Add<ShakeEvent>();
  AddKitchen(scene);
  co_await NextFrame();

  AddBowl(manager, scene);
  StockPantry(manager);
  AddOven(manager, scene);
  AddStand(manager, scene);
  AddFinale(manager, AddOnlooker(scene, Structs::Babies::Pimbra, {0.3125f, -0.05f, 0.3f}, 0.29f));
  AddSuccessEffect(scene, {0, 0.17f, -0.06f}, kMetresPerUnit);
  co_await NextFrame();

  manager.cakeInfo = CakeInfo::Instance();
  // The pantry node only marks where the carrying hint starts, which is the first egg's place.
  manager.panelCake = AddPanel(manager, scene.AddChild("Pantry", kPantry));
}

}  // namespace bawl::cake
