// The vet's clinic, in metres: the examination table's top is at y = 0, and the pet sits on its middle, facing the
// camera. Each pet has a close-up, its still model for the treatment, the things that it is treated for, and the tools
// of its three phases, each of which flies from the side of the table to a stand on the tray.
#include "scenes/minigames/vet/vet_scene.h"

#include "core/ui/idle_motion.h"
#include "engine/anim/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_asset.h"
#include "engine/render/static_scenery.h"
#include "home/cameras/camera_manager.h"
#include "home/doll/baby_skin_manager.h"
#include "home/pets/pet_anim_handler.h"
#include "minigames/vet/dressings.h"
#include "minigames/vet/fur.h"
#include "minigames/vet/panel_vet_game.h"
#include "minigames/vet/sponge.h"
#include "minigames/vet/surface_anchor.h"
#include "minigames/vet/vet_layers.h"
#include "minigames/vet/vet_manager.h"
#include "minigames/vet/vet_reactions.h"
#include "minigames/vet/wounds.h"
#include "scenes/cast/animals.h"
#include "scenes/cast/doll.h"
#include "scenes/minigames/shell.h"
#include "scenes/props/effects.h"

namespace bawl::vet {
namespace {

using namespace minigame;
using namespace vet_layer;
using Structs::Pets;
using Setup = VetManager::VetSetup;

constexpr float kMetresPerUnit = 0.25f;
// The stand on the tray, on the pet's right, and where the tools wait before they fly to it. Each phase has its own
// tools and one stand holds them all in turn, away from Zibbet, so that no tool that rests stands before her.
const Vec3 kStandPlace{-0.1f, 0.0075f, -0.085f};
const Vec3 kToolWait{-0.3f, 0.01f, 0.05f};
// The close-up's eye, from which the thorns, wounds and fur are laid on the pet.
const Vec3 kCloseEye{0, 0.125f, -0.46f};
const Vec3 kPetMiddle{0, 0.065f, 0};
// Zibbet stands on the clinic's step behind the table, on the pet's left, in the room's own scale like the pets: every
// close-up shows her from the waist up, and her hands when she throws them up too.
const Vec3 kHostPlace{0.315f, -0.125f, 0.42f};
// The close-ups look at the pet a little above its middle, so that there is room over Zibbet's head.
const Vec3 kCloseLook{0, 0.075f, 0};
constexpr float kCloseLens = 32;

Node& Prop(Node& parent, const std::string& model, Vec3 position = {}) {
  return PlaceModel(parent, "vet/" + model, position);
}

CameraManager& AddCamera(Node& scene) {
  // The clinic's shot, in which the pet is laid on the table and cheers at the end, looks from the pet's right, so
  // that the finish popup on the left of the screen leaves him and Zibbet in sight.
  CameraManager& cameras = AddCameras(scene, {{"Waiting", {0.08f, 0.27f, -1.05f}, {0.05f, 0.1f, 0.3f}, 40},
                                              {"Clinic", {-0.1f, 0.18f, -0.74f}, {-0.12f, 0.075f, 0.1f}, 35},
                                              {"AtFuzzwick", kCloseEye, kCloseLook, kCloseLens},
                                              {"AtHarrup", kCloseEye, kCloseLook, kCloseLens},
                                              {"AtPebbo", kCloseEye, kCloseLook, kCloseLens}});
  Camera& camera = *cameras.mainCamera;
  camera.nearClip = 0.02f;
  camera.farClip = 6;
  camera.lighting = {.shadowRadius = 0.8f, .focusDistance = 0.5f};
  return cameras;
}

void AddClinic(Node& scene) {
  Node& clinic = Prop(scene, "clinic").SetLocalScale(kMetresPerUnit);
  clinic.Walk([](Node& part) {
    if (part.name == "ViewWorldParvenne") part.SetActive(true);
  });
  clinic.Add<StaticScenery>().cellSize = 1;
}

void AddHost(Node& scene) {
  BabySkinManager& skin = AddDoll(scene, kHostPlace);
  Node& doll = skin.node().SetLocalScale(kMetresPerUnit);
  auto& listener = doll.Add<VetAnimListener>();
  listener.babySkin = skin;
  listener.anim = doll.Get<Animator>();
  doll.Add<LookAt>().target = scene.At("Camera");
}

// The still model, hurt and glum: its meshes are what the tools glide over.
Node& StillPet(Node& parent, Pets pet) {
  Node& model = Prop(parent, ToString(pet) + "_hurt");
  model.SetLocalScale(kMetresPerUnit).SetLocalEuler({0, 180, 0});
  auto& hurt = model.Add<HurtPet>();
  // The face is a clear film over the head: tools glide over the fur beneath it, and no clump grows on an eye.
  for (MeshRenderer* part : model.GetAllBelow<MeshRenderer>()) {
    if (part->node().name == "face") {
      hurt.face = *part;
      part->node().layer = kFace;
      auto& film = part->node().Add<Collider>(MeshShape{part->mesh()});
      film.touchable = false;
      film.SetEnabled(false);
      continue;
    }
    part->node().layer = kAnimal;
    part->node().Add<Collider>(MeshShape{part->mesh()}).touchable = false;
  }
  return model.SetActive(false);
}

Node& ActingPet(Node& parent, Pets pet) {
  PetAnimHandler& handler = AddPet(parent, pet);
  Node& model = handler.node();
  model.SetLocalScale(kMetresPerUnit).SetLocalEuler({0, 180, 0});
  model.Require<Collider>().SetEnabled(false);
  model.Add<VetPetAnimController>().anim = handler.anim;
  return model.SetActive(false);
}

// The small things on a pet cast no shadow: it would be a speck on the fur, drawn in the sun's pass every frame.
void CastsNoShadow(Node& things) {
  for (MeshRenderer* part : things.GetAllBelow<MeshRenderer>()) part->castShadows = false;
}

Node& Stand(Node& parent, const char* name, Vec3 at) {
  Node& stand = parent.AddChild(name, at);
  Prop(stand, "holder").SetLocalScale(0.7f);
  // A tool stands in it leaning back, its working end down in the cup.
  return stand.AddChild("Rest", {0, 0.03f, 0}).SetLocalEuler({65, 0, 0});
}

// A tool on the side of the table, that flies to its stand.
Node& Tool(Node& phase, const char* model, Vec3 wait, Node& stand) {
  std::string name = model;
  name[0] = static_cast<char>(std::toupper(name[0]));
  Node& tool = phase.AddChild(name, wait);
  tool.SetRotation(stand.Rotation());
  Prop(tool, model);
  return tool;
}

Sponge& HandTool(Node& phase, const char* model, Vec3 wait, Node& stand, Camera& cam, SoundClip contact) {
  Node& tool = Tool(phase, model, wait, stand);
  auto& sponge = tool.Add<Sponge>();
  sponge.cam = cam;
  sponge.brushHolder = stand;
  sponge.layerMask = MaskOf(Layer::Default) | MaskOf(kAnimal);
  sponge.clipToPlay = contact;
  sponge._spongeFloatingZDistance = 0.28f;
  sponge._smoothEffectTime = 0.12f;
  sponge.lookAtMesh = true;
  tool.Add<Collider>(SphereShape{.radius = 0.024f});
  return sponge;
}

// A thing on the pet is held by an anchor that settles on the fur, seen from the close-up.
Node& Anchor(Node& items, std::string name, Vec3 towards) {
  Node& anchor = items.AddChild(std::move(name), towards);
  auto& settle = anchor.Add<SurfaceAnchor>();
  settle.from = kCloseEye;
  settle.middle = kPetMiddle;
  settle.surface = MaskOf(kAnimal);
  return anchor;
}

void WoundTemplate(Node& root) {
  Prop(root, "wound");
  root.layer = kTargets;
  auto& decal = root.Add<Decal>();
  auto& trigger = root.Add<Collider>(SphereShape{.radius = 0.02f});
  trigger.isTrigger = true;
  trigger.touchable = false;
  decal.collider = trigger;
}

Node& Wound(Node& parent, const char* name) {
  Node& wound = parent.Assemble(name, WoundTemplate);
  return wound;
}

ParticleSettings Burst(Speck speck, std::vector<Color> colors) {
  ParticleSettings burst = effects::StarBurst();
  burst.speck = speck;
  burst.colors = std::move(colors);
  burst.speed = {0.08f, 0.16f};
  burst.size = {0.008f, 0.014f};
  burst.lifetime = {0.4f, 0.7f};
  return burst;
}

// --- Fuzzwick: thorns, their wounds, and a bandage round his middle
// ---------------------------------------------------

void TreatFuzzwick(Setup& setup, Node& stage, Camera& cam, Node& stand) {
  Node& items = *setup.items;
  Node& pop = items.Assemble(
      "Pop", [](Node& root) { AddEffect(root, "Stars", Burst(Speck::Star, {Rgb(0xFFD54F), Rgb(0xFF8FB4)})); });
  pop.SetActive(false);
  const Vec3 places[] = {{-0.03f, 0.04f, 0}, {0.035f, 0.045f, 0}, {-0.022f, 0.015f, 0}, {0.022f, 0.02f, 0}};
  for (int i = 0; const Vec3& place : places) {
    Node& anchor = Anchor(items, "Place" + std::to_string(i), place);
    Node& thorn = anchor.AddChild("Thorn" + std::to_string(i++));
    thorn.layer = kSpikes;
    Prop(thorn, "thorn");
    thorn.Add<Collider>(SphereShape{.radius = 0.014f, .center = {0, 0.008f, 0}});
    thorn.Add<Spike>().vfx = pop;
  }
  auto& wounds = items.Add<DecalManager>();
  wounds.decalPrefab = Wound(items, "Wound").SetActive(false);
  wounds._scale = 1;

  Node& pulling = stage.AddChild("Pulling").SetActive(false);
  Node& tweezers = Tool(pulling, "tweezers", kToolWait, stand);
  auto& pull = tweezers.Add<Tweezers>();
  pull.cam = cam;
  pull._spikesLayer = MaskOf(kSpikes);
  pull.holder = stand;
  tweezers.Add<IdleMotion>(IdleMotion::Style{.bob = {0, 0.004f}, .period = 1.6f});

  Node& wiping = stage.AddChild("Wiping").SetActive(false);
  HandTool(wiping, "sponge", kToolWait, stand, cam, SoundBank::brushSoft);

  // The bandage is on him from the start, rolled up to nothing, so that it stays on once it is wound.
  Node& wrapping = stage.AddChild("Wrapping").SetActive(false);
  Node& band = items.AddChild("Bandage", {0, 0.042f, 0.018f});
  auto& bandage = band.Add<Bandages>();
  Node& gauze = Prop(band, "bandage");
  bandage.band = gauze.GetBelow<MeshRenderer>();
  if (bandage.band) bandage.band->material().SetKeyword("CUT_OFF", true);
  for (int i = 0; Node* mark = gauze.Find("Along" + std::to_string(i)); ++i) bandage.path.push_back(*mark);
  Node& roll = wrapping.AddChild("Roll");
  Prop(roll, "bandage_roll");
  bandage.roll = roll;
  setup.worn = {band};

  setup.phaseElements = {{0, {pulling}}, {1, {wiping}}, {2, {wrapping}}};
}

// --- Pebbo: sore spots, an injection, a band-aid ---------------------------------------------------------------------

void TreatPebbo(Setup& setup, Node& stage, Camera& cam, Node& stand) {
  Node& items = *setup.items;
  const Vec3 places[] = {{-0.03f, 0.05f, 0}, {0.035f, 0.07f, 0}, {0.01f, 0.03f, 0}};
  for (int i = 0; const Vec3& place : places) {
    Node& anchor = Anchor(items, "Sore" + std::to_string(i++), place);
    Wound(anchor, "Wound");
  }

  Node& wiping = stage.AddChild("Wiping").SetActive(false);
  HandTool(wiping, "sponge", kToolWait, stand, cam, SoundBank::brushSoft);

  Node& pricking = stage.AddChild("Pricking").SetActive(false);
  Node& syringe = Tool(pricking, "syringe", kToolWait, stand);
  auto& injection = syringe.Add<Injection>();
  injection._holder = stand;
  injection._cam = cam;
  injection.animalLayer = kAnimal;
  injection.restLayer = kTools;
  injection._mask2Include = MaskOf(kTools) | MaskOf(kAnimal);
  syringe.layer = kTools;
  syringe.Add<Collider>(BoxShape{.size = {0.035f, 0.035f, 0.09f}, .center = {0, 0, -0.03f}});
  Node& model = syringe.At("syringe");
  injection._maxOut = model.At("MaxOut");
  injection._maxIn = model.At("MaxIn");
  Node& plunger = model.At("Plunger");
  injection._embolo = plunger.Add<Collider>(BoxShape{.size = {0.04f, 0.04f, 0.05f}, .center = {0, 0, -0.03f}});
  // The spot for the needle, across his right side.
  Node& target = pricking.AddChild("Target", {0.05f, 0.06f, -0.03f});
  target.SetEuler({0, 90, 0});
  target.layer = kTargets;
  auto& decal = target.Add<Decal>();
  decal.dePool = false;
  auto& trigger = target.Add<Collider>(BoxShape{.size = {0.3f, 0.035f, 0.05f}});
  trigger.isTrigger = true;
  trigger.touchable = false;
  decal.collider = trigger;
  injection._decal = trigger;

  // It lies across his belly with its strip running up the screen, and sticks to his body, so that he wears it as
  // he cheers.
  Node& sticking = stage.AddChild("Sticking").SetActive(false);
  Node& aid = sticking.AddChild("BandAid", {0.005f, 0.055f, -0.045f});
  aid.SetRotation(LookRotation(-kRight, -kForward));
  auto& bandAid = aid.Add<BandAid>();
  bandAid.anim = Prop(aid, "band_aid").Add<Animator>("VetBandAid");
  bandAid._cam = cam;
  bandAid._bone2Attach = setup.petModel->At("Body");
  bandAid._mask2Include = MaskOf(kTools);
  bandAid.init = aid.AddChild("From", {-0.0225f, 0.013f, 0});
  bandAid.final = aid.AddChild("To", {0.026f, 0, 0});
  Node& tab = aid.AddChild("Tab", bandAid.init->LocalPosition());
  tab.layer = kTools;
  tab.Add<Collider>(SphereShape{.radius = 0.02f});

  // Once stuck on, the band-aid goes to the body of the pet that cheers; until the close-up gives way to him, the
  // still model wears its likeness, shown as the end begins.
  Node& worn = items.AddChild("WornBandAid");
  worn.SetPosition(aid.Position()).SetRotation(aid.Rotation());
  Prop(worn, "band_aid");
  worn.SetActive(false);

  setup.phaseElements = {{0, {wiping}}, {1, {pricking}}, {2, {sticking}}, {3, {worn}}};
}

// --- Harrup: fur clumps, fleas, itchy spots --------------------------------------------------------------------------

// A clump, and what it leaves, look along the fur's normal, their +z; the models stand along their +y.
Node& Standing(Node& root, const char* model) { return Prop(root, model).SetLocalEuler({90, 0, 0}); }

void ClumpTemplate(Node& flea, Node& spot, Node& root) {
  Node& model = Standing(root, "fur_clump");
  root.layer = kTargets;
  auto& clump = root.Add<FuurObject>();
  clump._furSphereTransform = model.At("Ball");
  clump.freeFuur = model.At("Loose");
  clump.cleanZone = model.At("Clean");
  clump.fleaPrefab = flea;
  clump.sprayZonePrefab = spot;
  auto& trigger = root.Add<Collider>(SphereShape{.radius = 0.028f});
  trigger.isTrigger = true;
  trigger.touchable = false;
  clump.trigger = trigger;
}

void FleaTemplate(Node& death, Node& root) {
  // It is stretched three times along the normal, so it is made that much flatter.
  Node& model = Standing(root, "flea").SetLocalScale({1, 1 / 3.0f, 1});
  root.layer = kFleas;
  auto& flea = root.Add<Flea>();
  flea._fleaTransform = model;
  flea._deathPrefab = death;
  flea._tap2Death = 1;
  root.Add<Collider>(SphereShape{.radius = 0.013f, .center = {0, 0.004f, 0}});
}

void SpotTemplate(Node& root) {
  Node& model = Standing(root, "itchy_spot");
  root.layer = kTargets;
  root.Add<ImportantZone>().sprite = model.GetBelow<MeshRenderer>();
  auto& decal = root.Add<Decal>();
  auto& trigger = root.Add<Collider>(SphereShape{.radius = 0.026f});
  trigger.isTrigger = true;
  trigger.touchable = false;
  decal.collider = trigger;
}

void TreatHarrup(Setup& setup, Node& stage, Camera& cam, Node& stand) {
  Node& items = *setup.items;
  Node& templates = items.AddChild("Templates").SetActive(false);
  Node& death = templates.Assemble("Gone", [](Node& root) { AddEffect(root, "Puff", Burst(Speck::Puff, {Color(1)})); });
  Node& flea = templates.Assemble("Flea", [&death](Node& root) { FleaTemplate(death, root); });
  Node& spot = templates.Assemble("Spot", SpotTemplate);
  Node& clump = templates.Assemble("Clump", [&](Node& root) { ClumpTemplate(flea, spot, root); });

  Node& fur = items.AddChild("Fur");
  auto& scatter = fur.Add<ObjectRandPosGenerator>();
  // Below the close-up's eye, so that the grid covers his body and head and leaves his ears.
  scatter.cam = stage.AddChild("FurEye", {0, 0.085f, -0.46f}).LookAt(kPetMiddle);
  scatter.seenFrom = stage.AddChild("CloseEye", kCloseEye).LookAt(kPetMiddle);
  scatter.NumberOfRayXrow = 4;
  scatter.rectSize = {0.1f, 0.09f};
  scatter.layerMask = MaskOf(kAnimal);
  scatter.hides = MaskOf(kFace);
  if (Node* face = setup.staticPetModel->Find("face")) scatter.cover = face->Get<Collider>();
  scatter.animalLayer = kAnimal;
  scatter._randomProbability = 40;
  scatter._percetageOfSubobject = 40;
  scatter._percetageOfSubobject2 = 40;
  scatter.Prefab = clump;

  Node& brushing = stage.AddChild("Brushing").SetActive(false);
  HandTool(brushing, "brush", kToolWait, stand, cam, SoundBank::brushHard);

  Node& tapping = stage.AddChild("Tapping").SetActive(false);
  auto& taps = tapping.Add<TapAndDestroy>();
  taps.cam = cam;
  taps._maskToTap = MaskOf(kFleas) | MaskOf(kAnimal);

  Node& spraying = stage.AddChild("Spraying").SetActive(false);
  // The bottle stands upright on top of its stand; its nozzle, the tool's origin, is at the bottle's head.
  Node& bottleRest = stand.parent()->AddChild("BottleRest", {0, 0.088f, -0.016f});
  Sponge& spray = HandTool(spraying, "spray", kToolWait, bottleRest, cam, SoundBank::spray);
  spray.isSpray = true;
  spray.lookAtMesh = false;
  spray.node().Require<Collider>().SetEnabled(false);
  Node& grip = spray.node().At("spray/Grip");
  grip.Add<Collider>(BoxShape{.size = {0.045f, 0.075f, 0.045f}, .center = {0, 0.033f, 0}});
  Node& mist = spray.node().AddChild("Mist");
  auto& reach = mist.Add<Collider>(SphereShape{.radius = 0.02f, .center = {0, 0, 0.004f}});
  reach.isTrigger = true;
  reach.touchable = false;
  ParticleSettings drops = effects::Fountain();
  drops.speck = Speck::Drop;
  drops.colors = {Rgb(0xBFE9FF), Color(1)};
  drops.direction = kForward;
  drops.spread = 18;
  drops.speed = {0.12f, 0.2f};
  drops.size = {0.004f, 0.008f};
  drops.lifetime = {0.2f, 0.35f};
  drops.rate = 60;
  drops.playsWhenActivated = false;
  spray.vfx = AddEffect(spray.node(), "Drops", drops, {0, 0, -0.01f});

  setup.phaseElements = {{0, {brushing}}, {1, {tapping}}, {2, {spraying}}};
}

Setup& AddPatient(VetManager& manager, const CameraManager& cameras, Node& scene, Pets pet, int camera) {
  Setup& setup = manager.vetSetups.emplace_back();
  setup.pet = pet;
  Node& seat = scene.AddChild(ToString(pet) + "Seat");
  setup.petModel = ActingPet(seat, pet);
  setup.staticPetModel = StillPet(seat, pet);
  setup.cam = cameras.cameras.at(camera);
  // In the stage's own metres, though it goes and comes with the still model.
  setup.items = setup.staticPetModel->AddChild("Items").SetLocalScale(1 / kMetresPerUnit).SetLocalEuler({0, 180, 0});
  setup.items->SetActive(false);
  return setup;
}

}  // namespace

Routine VetScene(Node& scene) {
  auto& manager = scene.Add<VetManager>();
  CameraManager& cameras = AddCamera(scene);
  AddClinic(scene);
  co_await NextFrame();

  AddHost(scene);
  Node& stands = scene.AddChild("Stands");
  // The holders stay where they are: their shadows are drawn once.
  stands.Add<StaticScenery>();
  Node& stand = Stand(stands, "Stand", kStandPlace);
  Node& tools = scene.AddChild("Tools");
  Camera& cam = *cameras.mainCamera;
  TreatFuzzwick(AddPatient(manager, cameras, scene, Pets::Fuzzwick, 2), tools, cam, stand);
  TreatHarrup(AddPatient(manager, cameras, scene, Pets::Harrup, 3), tools, cam, stand);
  TreatPebbo(AddPatient(manager, cameras, scene, Pets::Pebbo, 4), tools, cam, stand);
  for (const Setup& setup : manager.vetSetups) CastsNoShadow(*setup.items);
  AddSuccessEffect(scene, {0, 0.09f, -0.04f}, kMetresPerUnit * 0.5f);
  co_await NextFrame();

  manager.panelVet = AddPanel(manager);
}

}  // namespace bawl::vet
