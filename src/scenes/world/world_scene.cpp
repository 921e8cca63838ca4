/*
 * Registers a builder for each world's scene and, apart from that, gives the colour manager a
 * palette and a sky for each world. A scene is built in a fixed order: cameras first, because the
 * buildings' canvases are turned to the main one, then the island, whose markers say where the
 * buildings go. The controller gathers the houses and the cinema last.
 */
#include "scenes/world/world_scene.h"

#include "app/data/data_asset.h"
#include "app/shell/scene_loader.h"
#include "app/world/bending_manager.h"
#include "app/world/color_manager.h"
#include "app/world/world_controller.h"
#include "cinema/cinema_building.h"
#include "engine/render/camera_blender.h"
#include "engine/render/material.h"
#include "home/cameras/base_camera.h"
#include "home/cameras/camera_manager.h"
#include "scenes/props/bubbles.h"
#include "scenes/props/idle_motion.h"
#include "scenes/world/island_buildings.h"
#include "scenes/world/island_scenery.h"

namespace bawl {
namespace {

using Structs::Worlds;

struct Sun {
  Worlds world;
  Vec2 onScreen;
  uint32_t color;
};

// WorldColors fills its palettes and skyboxes in this order, so the same index in both lists means
// the same world.
const Sun kSuns[]{{Worlds::WorldParvenne, {0.74f, 0.89f}, 0xFFE566},
                  {Worlds::OrbelWorld, {0.31f, 0.88f}, 0xFFF6CF},
                  {Worlds::WenlooWorld, {0.72f, 0.9f}, 0xFFD84D}};
constexpr float kSunRadius = 0.06f;
constexpr float kHorizonOnScreen = 0.62f;
constexpr float kCurvature = 3;

// In scene units the eye is at (0, 11.25, -29) and looks at (0, 2.8, 0), about 16 degrees
// downwards.
const Vec3 kEye = Vec3(0, 2.25f, -5.8f) * kIslandScale;
const Vec3 kMiddle = Vec3(0, 0.56f, 0) * kIslandScale;

CameraManager& AddCameras(Node& scene) {
  Node& eye = scene.AddChild("Camera", kEye).LookAt(kMiddle);
  auto& camera = eye.Add<Camera>();
  camera.showsSky = true;
  camera.nearClip = 1;
  camera.cullingMask = ~MaskOf(Layer::Ui);
  camera.lighting = {.toSun = {-0.5f, 0.72f, -0.55f}, .shadowRadius = 2.7f * kIslandScale, .focus = kMiddle};
  eye.Add<CameraBlender>();
  eye.Add<BaseCamera>();

  auto& overview = scene.AddChild("Overview", kEye).LookAt(kMiddle).Add<VirtualCamera>();
  // The overview shares the camera's place, aim and field of view, so the view has nothing to
  // blend when the scene opens.
  overview.fieldOfView = camera.fieldOfView = 29;

  auto& bending = scene.Add<BendingManager>();
  bending.curvature = kCurvature;
  bending.bending = BendingManager::bendingType::spherical;
  bending.cameras = {camera};

  auto& manager = scene.Add<CameraManager>();
  manager.mainCamera = camera;
  manager.cameras = {overview};
  return manager;
}

// Over the beach, where they hide neither a house nor one of the menu's buttons.
void AddBubbles(Node& scene) {
  constexpr float kReach = 3;
  for (const Vec3& spot : {Vec3(-0.85f, 0.3f, -1.6f), Vec3(0.85f, 0.27f, -1.6f)}) {
    // Adding x gives the two spawners different times, 1.65 and 3.35, so they do not rise
    // together.
    idle::Bob(AddBubbleSpawner(scene, spot * kIslandScale, 0.42f).SetLocalScale(kReach), 0.5f, 2.5f + spot.x);
  }
}

void WorldScene(Node& scene, Worlds world) {
  CameraManager& cameras = AddCameras(scene);
  Node& island = AddIsland(scene, world);
  AddBubbles(scene);

  auto& controller = scene.AddChild("WorldController").Add<WorldController>();
  controller.world = world;
  // The plots are found as the siblings of the "Cinema" marker, which the island must therefore
  // have. Those whose names are not a host's are skipped. Houses are added under their plots, so
  // the list being walked does not change.
  for (Node& plot : island.At("Cinema").parent()->Children()) {
    if (const auto host = ParseEnum<Structs::Babies>(plot.name))
      controller.babyHouses.push_back(AddHouse(plot, *host, cameras));
  }
  controller.cinemaBuilding = AddCinema(island.At("Cinema"), cameras);
}

}  // namespace

void DefineWorldScenes(Scenes& scenes) {
  for (const Worlds world : {Worlds::WorldParvenne, Worlds::OrbelWorld, Worlds::WenlooWorld}) {
    // The world is captured by value, since the function is kept after the loop has ended.
    scenes.Define(SceneLoader::WorldScene(ToInt(world)), [world](Node& scene) { WorldScene(scene, world); });
  }
}

void WorldColors(Node& node) {
  auto& colors = node.Add<ColorManager>();
  for (const Sun& sun : kSuns) {
    colors.palettes.push_back(
        std::make_shared<ColorPalette>(ReadData<ColorPalette>(colors.resources(), ColorPalette::FileOf(sun.world))));
    // Each world has its own Material, or the last sun set would show in all the skies. The
    // reference is to the material, not to its place in the list, so it holds when the list grows.
    Material& sky = *colors.skyboxes.emplace_back(std::make_shared<Material>("sky"));
    sky.SetFloat("_Horizon", kHorizonOnScreen);
    sky.SetVector("_Sun", {sun.onScreen, kSunRadius, 0});
    sky.SetColor("_SunColor", Rgb(sun.color));
  }
}

}  // namespace bawl
