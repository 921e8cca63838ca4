/*
 * Builds the sights of an island: the model for its world, then weather, floating props and
 * clouds, all placed in the model's toy-sized units. The idle helpers hand back a node, so motions
 * are stacked by nesting the calls. AddIsland enlarges the whole at the end, by scaling the one
 * node that everything hangs from. AddBuilding is called later, for plots on an island that
 * already stands.
 */
#include "scenes/world/island_scenery.h"

#include "app/world/rotate.h"
#include "engine/render/model_asset.h"
#include "engine/render/static_scenery.h"
#include "scenes/props/effects.h"
#include "scenes/props/idle_motion.h"

namespace bawl {
namespace {

// Far enough to either side to be out of sight on the widest screen.
constexpr float kSkyEdge = 7.5f;
// Less than the sky's, because what drifts on the sea is at z 2.4 to 3 and the clouds are at 5 to
// 6: nearer the eye, things leave the view sooner.
constexpr float kSeaEdge = 6.5f;
const Vec3 kWeatherCenter{-0.3f, 1.7f, -0.4f};
const Vec3 kWeatherArea{3.2f, 0.7f, 1.2f};

// Rocking takes 1.3 times as long as bobbing, so the two soon fall out of step: 1.4 seconds for
// one means 1.82 for the other.
Node& Afloat(Node& island, const std::string& model, Vec3 position, float seconds) {
  return idle::Rock(idle::Bob(PlaceModel(island, model, position), -0.015f, seconds), 5, seconds * 1.3f);
}

// The clouds start spread from x -4.6 to 6.2, inside the edges, so the sky is filled from the
// first frame. No two have the same crossing time, which keeps them from moving as one group.
void AddClouds(Node& island) {
  struct Puff {
    Vec3 position;
    float scale, crossing;
  };
  for (const auto& [position, scale, crossing] :
       {Puff{{-4.6f, 1.2f, 5}, 1.3f, 230}, Puff{{-2.3f, 1.55f, 5.4f}, 1, 290}, Puff{{0.4f, 1.4f, 6}, 1.5f, 260},
        Puff{{3.6f, 1.15f, 5.2f}, 1.1f, 210}, Puff{{6.2f, 1.5f, 5.7f}, 1.4f, 275}}) {
    idle::Drift(PlaceModel(island, "props/cloud", position).SetLocalScale(scale), kSkyEdge, crossing);
  }
}

Node& AddMeadow(Node& scene) {
  Node& island = PlaceModel(scene, "islands/meadow");
  AddEffect(island, "Petals", effects::Falling(Speck::Petal, {Rgb(0xFFC2D8), Rgb(0xFFF0F5)}, kWeatherArea, 4),
            kWeatherCenter);
  idle::Drift(idle::Bob(PlaceModel(island, "props/hot_air_balloon", {2.3f, 1.05f, 3}), 0.1f, 3), kSkyEdge, 200);
  idle::Drift(Afloat(island, "props/sailing_boat", {-3.2f, 0, 3}, 1.4f), kSeaEdge, 110);
  Afloat(island, "props/duck", {-2.3f, 0, -0.82f}, 0.9f).SetLocalScale(1.1f);
  Afloat(island, "props/duck", {-2.47f, 0, -0.66f}, 0.7f).SetLocalScale(0.7f);
  return island;
}

Node& AddSnow(Node& scene) {
  Node& island = PlaceModel(scene, "islands/snow");
  AddEffect(island, "Snowflakes", effects::Falling(Speck::Flake, {kWhite}, kWeatherArea, 10), kWeatherCenter);
  AddEffect(island, "Snow", effects::Falling(Speck::Glow, {kWhite}, kWeatherArea, 14), kWeatherCenter);
  Afloat(island, "props/penguin", {-2.3f, 0, -0.72f}, 1.1f);
  Afloat(island, "props/penguin", {2.3f, 0, -0.76f}, 1.3f).SetLocalScale(0.85f);
  // Out at z 2.6 this one drifts past behind the island, while the two in front keep their places.
  idle::Drift(Afloat(island, "props/penguin", {-2.9f, 0, 2.6f}, 1.5f).SetLocalScale(1.3f), kSeaEdge, 150);
  return island;
}

Node& AddTropics(Node& scene) {
  Node& island = PlaceModel(scene, "islands/tropics");
  AddEffect(island, "SunMotes", effects::Falling(Speck::Sparkle, {Rgb(0xFFF6C2), kWhite}, kWeatherArea, 4),
            kWeatherCenter);
  Node& whale = idle::Drift(Afloat(island, "props/whale", {-3.1f, 0, 2.4f}, 1.6f).SetLocalScale(1.2f), kSeaEdge, 130);
  // The spray hangs from a marker in the whale's model, so it follows the whale as it drifts and
  // rocks.
  AddEffect(whale.At("Spout"), "Spray", effects::Fountain());
  Afloat(island, "props/sailing_boat", {2.27f, 0, -0.72f}, 1.2f).SetLocalScale(0.8f);
  return island;
}

// Whatever is not set here stays as Fountain has it, so a change there alters these drips as well
// as the whale's spray.
ParticleSettings Drips() {
  ParticleSettings drips = effects::Fountain();
  drips.direction = {-1, 0.7f, -0.3f};
  drips.speed = {0.2f, 0.3f};
  drips.rate = 7;
  return drips;
}

}  // namespace

// A world that is neither of the two named here gets the meadow, with no error.
Node& AddIsland(Node& scene, Structs::Worlds world) {
  Node& island = world == Structs::Worlds::OrbelWorld    ? AddSnow(scene)
                 : world == Structs::Worlds::WenlooWorld ? AddTropics(scene)
                                                         : AddMeadow(scene);
  AddClouds(island);
  // Scaling comes down to all the children, so the boat placed at x -3.2 ends up 16 units from the
  // island's middle.
  island.SetLocalScale(kIslandScale).Add<StaticScenery>().cellSize = kInfinity;
  return island;
}

// A name that is not found is passed over, so a model may have any mix of these pieces. Each name
// is looked up once and moves one node: further pieces of the same name would stay still.
Node& AddBuilding(Node& plot, const std::string& model) {
  Node& building = PlaceModel(plot, "islands/" + model);
  // A piece says by its name how it moves, or what it gives off.
  if (Node* piece = building.Find("Turn")) piece->Add<Rotate>();
  if (Node* piece = building.Find("Spin")) idle::Spin(*piece, 9);
  if (Node* piece = building.Find("Pulse")) idle::Pulse(*piece, 0.14f, 0.6f);
  if (Node* piece = building.Find("Sway")) idle::Rock(*piece, 6, 1.5f);
  if (Node* piece = building.Find("Smoke")) piece->Add<ParticleSystem>(effects::Smoke());
  if (Node* piece = building.Find("Drips")) piece->Add<ParticleSystem>(Drips());
  if (Node* piece = building.Find("Glitter")) piece->Add<ParticleSystem>(effects::Glitter(0.22f));
  if (Node* piece = building.Find("Notes")) piece->Add<ParticleSystem>(effects::Notes());
  return building;
}

}  // namespace bawl
