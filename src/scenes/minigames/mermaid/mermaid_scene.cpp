#include "scenes/minigames/mermaid/mermaid_scene.h"

#include "app/data/structs.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/model_asset.h"
#include "engine/render/renderer.h"
#include "engine/render/static_scenery.h"
#include "home/cameras/camera_manager.h"
#include "minigames/mermaid/mermaid_manager.h"
#include "minigames/mermaid/panel_mermaid_game.h"
#include "minigames/mermaid/song_info.h"
#include "minigames/onlooker.h"
#include "scenes/minigames/shell.h"
#include "scenes/props/effects.h"

namespace bawl::mermaid {
namespace {

using namespace minigame;

// She stands on the rock's top, and is seen between the staff and the keys.
const Vec3 kOnRock{0, 0.47f, 0};
constexpr float kHostScale = 1;

void AddSky(Node& scene, Camera& camera) {
  camera.showsSky = true;
  auto sky = std::make_shared<Material>("sky");
  sky->SetColor("_ColorBot", Rgb(0xD8F1FF));
  sky->SetColor("_ColorTop", Rgb(0x7CC8F8));
  sky->SetFloat("_Horizon", 0.35f);
  sky->SetVector("_Sun", {0.82f, 0.86f, 0.07f, 0});
  sky->SetColor("_SunColor", Rgb(0xFFF3B0));
  scene.engine().renderer().sky = std::move(sky);
}

Camera& AddCamera(Node& scene) {
  // She stands in the band between the staff and the keys, with the beach to either side.
  Camera& camera = *AddCameras(scene, {{"Cove", {0, 1.35f, -8.2f}, {0, 0.98f, 0}, 32}}).mainCamera;
  camera.nearClip = 0.2f;
  camera.farClip = 90;
  camera.lighting = {.toSun = {-0.4f, 0.75f, -0.55f}, .shadowRadius = 3.5f, .focusDistance = 8.2f};
  AddSky(scene, camera);
  return camera;
}

// Bubbles rise from the seaweed on both sides, and the odd one from the sand before her.
void AddBubbles(Node& scene) {
  ParticleSettings bubbles;
  bubbles.speck = Speck::Bubble;
  bubbles.colors = {Rgb(0xFFFFFF), Rgb(0xD8F4FF)};
  bubbles.rate = 2.2f;
  bubbles.area = {0.35f, 0.05f, 0.25f};
  bubbles.speed = {0.25f, 0.45f};
  bubbles.lifetime = {2.5f, 3.5f};
  bubbles.size = {0.05f, 0.12f};
  bubbles.sway = 0.12f;
  bubbles.prewarms = true;
  for (const Vec3& at : {Vec3(-2.6f, 0.1f, 0.6f), Vec3(2.7f, 0.1f, 0.7f), Vec3(-1.3f, 0.05f, -0.6f)}) {
    AddEffect(scene, "Bubbles", bubbles, at);
  }
}

}  // namespace

Routine MermaidScene(Node& scene) {
  auto& manager = scene.Add<MermaidManager>();
  manager.song = SongInfo::Instance();
  AddCamera(scene);
  PlaceModel(scene, "mermaid/cove").Add<StaticScenery>().cellSize = 4;
  co_await NextFrame();

  AddOnlooker(scene, Structs::Babies::Ismerel, kOnRock, kHostScale);
  AddBubbles(scene);
  AddSuccessEffect(scene, kOnRock + Vec3(0, 1.1f, -0.3f), 0.6f);
  co_await NextFrame();

  manager.panelMermaid = AddPanel(manager);
}

}  // namespace bawl::mermaid
