#include "scenes/minigames/makeup/makeup_scene.h"

#include "core/events/events_manager.h"
#include "engine/anim/animator.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_asset.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/static_scenery.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "home/cameras/camera_manager.h"
#include "home/doll/anim_handler.h"
#include "home/doll/baby_skin_manager.h"
#include "home/doll/model.h"
#include "minigames/makeup/make_up_anim_controller.h"
#include "minigames/makeup/make_up_decal.h"
#include "minigames/makeup/make_up_info.h"
#include "minigames/makeup/make_up_manager.h"
#include "minigames/makeup/merge_textures.h"
#include "minigames/makeup/panel_make_up_game.h"
#include "scenes/cast/doll.h"
#include "scenes/minigames/shell.h"

namespace bawl::makeup {
namespace {

using namespace minigame;

// Her face, alone on its layer, so that the ray of a drop finds nothing else.
constexpr Layer kFaceLayer = static_cast<Layer>(static_cast<int>(Layer::FirstCustom) + 3);
// At this size a sticker hanging under the finger is as large as the stamp that it leaves on her skin.
constexpr float kDollScale = 0.37f;
constexpr const char* kController = "MakeUpDoll";

Camera& AddCamera(Node& scene) {
  Camera& camera = *AddCameras(scene, {{"Mirror", {0, 0.42f, -1.3f}, {0, 0.34f, 0}, 30}}).mainCamera;
  camera.nearClip = 0.1f;
  camera.farClip = 10;
  camera.lighting = {.shadowRadius = 0.9f, .focusDistance = 0.95f};
  return camera;
}

void AddCorner(Node& scene) {
  Node& corner = PlaceModel(scene, "makeup/corner").SetLocalScale(kDollScale);
  corner.Add<StaticScenery>().cellSize = 1;
}

// The skin of her face as a collider that bends with her head, so that a hit tells where on the face it is.
void AddFaceCollider(BabySkinManager& skin) {
  const Mesh& face = *skin.faceRenderer->mesh();
  const Joint* joint = face.SoleJoint(0);
  Node& doll = skin.node();
  Node& bone = joint ? doll.At(joint->name) : skin.faceRenderer->node();
  Geometry geometry;
  face.AppendSection(0, joint ? joint->meshToJoint : Mat4(1), geometry);
  for (Vertex& vertex : geometry.vertices) vertex.joints = {0, 0};
  Node& skinOfFace = bone.AddChild("FaceSkin");
  skinOfFace.layer = kFaceLayer;
  skinOfFace.Add<Collider>(MeshShape{std::make_shared<Mesh>("FaceSkin", std::span(&geometry, 1))}).touchable = false;
}

BabySkinManager& AddTusselle(MakeUpManager& manager, Node& scene) {
  BabySkinManager& skin = AddDoll(scene);
  // She faces the camera, which looks at her from the front of the tent.
  skin.node().SetLocalScale(kDollScale).SetLocalEuler({0, 180, 0});
  Animator& animator = *skin.model->anim->anim;
  animator.SetController(kController);
  auto& reactions = skin.node().Add<MakeUpAnimController>();
  reactions.anim = animator;
  // She waves as the painting begins.
  reactions.Listen(EventsManager::OnInitGame, [&animator] { animator.SetTrigger("Salute"); });
  AddFaceCollider(skin);
  manager.babySkinManager = skin;
  manager.faceLayers = MaskOf(kFaceLayer);
  auto& merge = manager.node().Add<MergeTextures>();
  merge._renderer = skin.faceRenderer;
  manager.merge = merge;
  return skin;
}

void Decal(Node& root) {
  auto& decal = root.Add<MakeUpDecal>();
  decal.spriteRenderer = root.Add<SpriteRenderer>();
  decal.layerMask = MaskOf(kFaceLayer);
}

void Stock(MakeUpManager& manager, Resources& resources) {
  const MakeUpInfo& info = *MakeUpInfo::Instance();
  manager.makeUpInfo = &info;
  manager.faceBase = std::make_shared<Texture>(Image(info.faceSize, info.faceSize));
  manager.alphaTex = std::make_shared<Texture>(Image(info.faceSize, info.faceSize));
  for (const MakeUpInfo::Item& mask : info.fullFace) {
    const std::shared_ptr<Texture> texture = resources.Load<Texture>(mask.picture);
    texture->mipmaps = true;
    manager.fullFace.push_back(Sprite::Of(texture));
  }
  for (const MakeUpInfo::Item& sticker : info.draggable) {
    manager.draggable.push_back(Sprite::Load(resources, sticker.picture));
  }
}

}  // namespace

Routine MakeUpScene(Node& scene) {
  auto& manager = scene.Add<MakeUpManager>();
  manager.cam = AddCamera(scene);
  AddCorner(scene);
  co_await NextFrame();

  BabySkinManager& tusselle = AddTusselle(manager, scene);
  manager.decalPrefab = scene.Assemble("Decal", Decal).SetActive(false);
  AddSuccessEffect(scene, {0, 0.34f, -0.08f}, 0.12f);
  Stock(manager, scene.engine().resources());
  co_await NextFrame();

  manager.panelMakeUp = AddPanel(manager, tusselle.faceRenderer->node());
}

}  // namespace bawl::makeup
