// The beach party's stage, in the units of the dolls: the sand is at y = 0 and the camera looks out to sea along +z.
// The beach model marks where the screws, the castles and the dolls go.
#include "scenes/minigames/party/party_scene.h"

#include "app/world/color_manager.h"
#include "core/enum_names.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_asset.h"
#include "engine/render/static_scenery.h"
#include "home/cameras/camera_manager.h"
#include "home/doll/baby_skin_manager.h"
#include "minigames/onlooker.h"
#include "minigames/party/panel_party_game.h"
#include "minigames/party/party_handler.h"
#include "minigames/party/party_manager.h"
#include "minigames/party/sand_castle.h"
#include "minigames/party/screw.h"
#include "scenes/cast/doll.h"
#include "scenes/minigames/shell.h"
#include "scenes/props/effects.h"

namespace bawl::party {
namespace {

using namespace minigame;
using Structs::PartyPhases;

// The shots, in the order of the steps.
enum Shot { kArrival, kGarland, kTables, kBalloons, kArch, kCastle, kCastle2, kEnd };

constexpr float kScrewGrip = 0.36f;
const BoxShape kCastleGrip{.size = {0.9f, 1.1f, 0.9f}, .center = {0, 0.5f, 0}};

struct Choices {
  const char* handler;
  PartyPhases phase;
  std::array<const char*, 3> models;
};

constexpr Choices kGarlands{"Garlands", PartyPhases::Garland, {"GarlandFlags", "GarlandLanterns", "GarlandFlowers"}};
constexpr Choices kTableSettings{"Tables", PartyPhases::DecorateTables, {"TableFruit", "TableCakes", "TableDrinks"}};
constexpr Choices kBunches{"Balloons", PartyPhases::Balloons, {"BalloonsRound", "BalloonsHearts", "BalloonsStars"}};
constexpr Choices kArches{"Arches", PartyPhases::Balloons2, {"ArchRainbow", "ArchTowers", "ArchCloud"}};
constexpr Choices kCastles{"Castles", PartyPhases::Sandcastle, {"CastleTower", "CastleTwins", "CastleShell"}};
constexpr Choices kCastles2{"Castles2", PartyPhases::Sandcastle2, {"CastleKeep", "CastleSteps", "CastleStars"}};

CameraManager& AddCamera(Node& scene) {
  CameraManager& cameras = AddCameras(scene, {{"Arrival", {0, 2.3f, -8}, {0, 1.2f, 1.5f}, 40},
                                              {"AtGarland", {0, 2.1f, -4.6f}, {0, 1.85f, 2.5f}, 42},
                                              {"AtTables", {0, 2.3f, -3.2f}, {0, 0.55f, 1.6f}, 42},
                                              {"AtBalloons", {0, 1.9f, -5.2f}, {0, 1.35f, 2.4f}, 42},
                                              {"AtArch", {0, 2, -5}, {0, 1.55f, 2.8f}, 42},
                                              {"AtCastle", {-2.3f, 2.9f, -4.7f}, {-2.45f, 0.25f, -1.2f}, 46},
                                              {"AtCastle2", {2.3f, 2.9f, -4.7f}, {2.45f, 0.25f, -1.2f}, 46},
                                              {"Party", {0, 1.7f, -6}, {0, 1.05f, 1.2f}, 40, 2}});
  Camera& camera = *cameras.mainCamera;
  camera.nearClip = 0.3f;
  camera.farClip = 120;
  // Every shot looks at the same stretch of beach, so its shadows stay on one spot of it: kept shadows that followed
  // the camera would be drawn again in the frames after each move, on top of everything else that those frames draw.
  camera.lighting = {.shadowRadius = 7, .focus = Vec3(0, .5f, .5f)};
  return cameras;
}

Node& AddBeach(Node& scene) {
  Node& beach = PlaceModel(scene, "party/beach");
  beach.Add<StaticScenery>().cellSize = 8;
  return beach;
}

// A step's choices hang under `parent`. Those that stand still once chosen go under the beach, whose shadows are drawn
// once and kept rather than every frame; the castles, which the child drags about, stay out of it.
template <class Handler>
Handler& AddHandler(Node& parent, const Choices& choices) {
  Node& holder = parent.AddChild(choices.handler);
  auto& handler = holder.Add<Handler>();
  handler.phase = choices.phase;
  for (const char* model : choices.models) {
    Node& shown = PlaceModel(holder, std::string("party/") + model).SetActive(false);
    handler.partyElements.push_back({.icon = std::string("Party") + model, .element = shown});
  }
  return handler;
}

SandCastleHandler& AddCastles(Node& scene, Node& beach, const Choices& choices, const char* zoneName) {
  SandCastleHandler& handler = AddHandler<SandCastleHandler>(scene, choices);
  Node& zone = beach.At(zoneName);
  for (const PartyHandler::PartyElement& choice : handler.partyElements) {
    Node& castle = *choice.element;
    castle.SetPosition(zone.At("CastleSpot").Position());
    castle.Add<Collider>(kCastleGrip);
    auto& sand = castle.Add<SandCastle>();
    sand.phase = choices.phase;
    sand.floor = beach.At("Floor");
    sand.limitZone = zone.Get<MeshRenderer>();
    sand.led = castle.At("Lamp").Get<MeshRenderer>();
  }
  return handler;
}

Screw& AddScrew(Node& beach, const char* marker, int hint) {
  Node& place = PlaceModel(beach, "party/screw", beach.At(std::string(marker) + "Place").Position());
  place.name = marker;
  place.Add<Collider>(SphereShape{kScrewGrip});
  auto& screw = place.Add<Screw>();
  screw.screwMesh = place.At("Head").Get<MeshRenderer>();
  screw.outlineMesh = place.At("Socket").Get<MeshRenderer>();
  ParticleSettings sparks = effects::StarBurst();
  sparks.size = {0.06f, 0.12f};
  sparks.speed = {0.6f, 1.4f};
  screw.sparks = AddEffect(place, "Sparks", sparks, {0, 0, -0.1f});
  screw.interactionIndex = hint;
  return screw;
}

GarlandHandler& AddGarland(Node& beach) {
  GarlandHandler& garland = AddHandler<GarlandHandler>(beach, kGarlands);
  garland.wire = beach.At("Wire");
  garland.leftScrew = AddScrew(beach, "LeftScrew", PanelPartyGame::kLeftScrewHint);
  garland.rightScrew = AddScrew(beach, "RightScrew", PanelPartyGame::kRightScrewHint);
  return garland;
}

// Sparkles over the place that a step decorates, for as long as it lasts.
Node& Glimmer(Node& scene, const char* name, Vec3 at, Vec3 area) {
  ParticleSettings glitter = effects::Glitter(1);
  glitter.area = area;
  glitter.rate = 10;
  glitter.size = {0.1f, 0.2f};
  return AddEffect(scene, name, glitter, at).node().SetActive(false);
}

Node& Confetti(Node& scene) {
  ParticleSettings confetti = effects::Falling(Speck::Confetti, {}, {9, 0.2f, 5}, 40);
  confetti.colors = effects::StarBurst().colors;
  confetti.lifetime = 4;
  return AddEffect(scene, "Confetti", confetti, {0, 4.2f, 1}).node().SetActive(false);
}

// Where the host watches each step from: in its shot, to one side of what the child decorates and clear of the bar.
// In the castle steps she stands between the two zones, from where she walks to her place at the end without
// crossing a zone or a table.
constexpr Vec3 kHostSpots[] = {{-3.4f, 0, 1.6f}, {-2.8f, 0, 1.9f},  {-3.3f, 0, 1.6f},
                               {-3.2f, 0, 2.2f}, {-0.6f, 0, -0.8f}, {0.6f, 0, -0.8f}};

void AddSteps(PartyManager& manager, Node& scene, const CameraManager& cameras, std::array<Node*, 2> dragHands) {
  Node& spots = scene.AddChild("HostSpots");
  const auto step = [&](PartyPhases phase, Shot shot, std::vector<Ref<Node>> elements) {
    Ref<Node> spot;
    if (phase != PartyPhases::End) spot = spots.AddChild(std::string(ToString(phase)), kHostSpots[ToInt(phase) - 1]);
    manager.phases.push_back(
        {.phase = phase, .cam = cameras.cameras.at(shot), .elements = std::move(elements), .hostSpot = spot});
  };
  step(PartyPhases::Garland, kGarland, {Glimmer(scene, "GarlandGlimmer", {0, 2.2f, 2.4f}, {5, 0.5f, 0.3f})});
  step(PartyPhases::DecorateTables, kTables, {Glimmer(scene, "TablesGlimmer", {0, 0.8f, 1.6f}, {3.6f, 0.4f, 1})});
  step(PartyPhases::Balloons, kBalloons, {Glimmer(scene, "BalloonsGlimmer", {0, 1.2f, 2.3f}, {5, 1.5f, 0.4f})});
  step(PartyPhases::Balloons2, kArch, {Glimmer(scene, "ArchGlimmer", {0, 2.2f, 3.3f}, {4.4f, 1.8f, 0.4f})});
  step(PartyPhases::Sandcastle, kCastle, {*dragHands[0]});
  step(PartyPhases::Sandcastle2, kCastle2, {*dragHands[1]});
  step(PartyPhases::End, kEnd, {Confetti(scene)});
}

BabySkinManager& AddGuest(Node& scene, Node& beach, const char* start, const char* spot) {
  BabySkinManager& doll = AddDoll(scene, beach.At(start).Position());
  doll.node().LookAt(beach.At(spot).Position());
  return doll;
}

void AddSuccessEffects(Node& scene, Node& beach) {
  AddSuccessEffect(scene, {0, 1.6f, 1.6f}, 1.4f);
  for (const char* zone : {"CastleZone", "CastleZone2"}) {
    AddSuccessEffect(scene, beach.At(zone).Position() + Vec3(0, 0.7f, 0), 0.8f);
  }
}

}  // namespace

Routine PartyScene(Node& scene) {
  if (ColorManager::instance) ColorManager::instance->ChangeColors(Structs::Worlds::WenlooWorld);
  auto& manager = scene.Add<PartyManager>();
  const CameraManager& cameras = AddCamera(scene);
  Node& beach = AddBeach(scene);
  co_await NextFrame();

  manager.garlandHandler = AddGarland(beach);
  manager.tablesHandler = AddHandler<TablesHandler>(beach, kTableSettings);
  manager.balloonsHandler = AddHandler<BalloonsHandler>(beach, kBunches);
  manager.balloons2Handler = AddHandler<BalloonsHandler>(beach, kArches);
  manager.sandCastleHandler = AddCastles(scene, beach, kCastles, "CastleZone");
  manager.sandCastle2Handler = AddCastles(scene, beach, kCastles2, "CastleZone2");
  manager.babyHost = AddGuest(scene, beach, "HostStart", "HostSpot");
  manager.babyGuest = AddGuest(scene, beach, "GuestStart", "GuestSpot");
  manager.hostTarget = beach.At("HostSpot");
  manager.guestTarget = beach.At("GuestSpot");
  manager.onlooker = AddOnlooker(scene, PartyManager::kHost, kHostSpots[0], 1);
  manager.toddlingSpeed = kToddlingSpeed;
  AddSuccessEffects(scene, beach);
  co_await NextFrame();

  PanelPartyGame& panel = AddPanel(manager, beach);
  manager.panelParty = panel;
  const Node& dragHands = *panel.interactions[PanelPartyGame::kDragHint];
  AddSteps(manager, scene, cameras, {&dragHands.Child(0), &dragHands.Child(1)});
  manager.CheckScene();
}

}  // namespace bawl::party
