/*
 * Builds the doll from one model file, then hangs on its named nodes the components that dress and
 * animate her and give her effects. AssembleDoll sets the order: the model's nodes must exist
 * before At can find them, and the skin must be filled before the effects copy its renderers.
 * Model is the hub that ties the handlers together, and the skin manager is what the caller gets
 * back.
 */
#include "scenes/cast/doll.h"

#include "core/enum_names.h"
#include "engine/anim/animator.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_asset.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "home/doll/addon_item.h"
#include "home/doll/anim_handler.h"
#include "home/doll/baby_layer.h"
#include "home/doll/baby_skin_manager.h"
#include "home/doll/character_controller.h"
#include "home/doll/model.h"
#include "home/doll/vfx_handler.h"
#include "scenes/props/effects.h"

namespace bawl {
namespace {

using Structs::AddonTypes;

// `side` is -1 or 1 and sends the drops out to that side. They start upwards and gravity bends
// them down.
ParticleSettings Teardrops(float side) {
  return {.speck = Speck::Drop,
          .colors = {Rgb(0x86D3FA), Rgb(0xBFE9FF)},
          .rate = 7,
          .direction = {side, 0.9f, 0.5f},
          .spread = 16,
          .speed = {0.8f, 1.15f},
          .lifetime = 0.65f,
          .size = {0.07f, 0.1f},
          .gravity = {0, -4, 0}};
}

// Does not start by itself when its node is activated, so something has to play it.
ParticleSettings Whiffs() {
  return {.speck = Speck::Puff,
          .colors = {Rgb(0xB9C77A, 0.75f), Rgb(0xC9A27C, 0.75f)},
          .playsWhenActivated = false,
          .rate = 4,
          .area = {0.55f, 0.2f, 0.02f},
          .spread = 20,
          .speed = {0.2f, 0.35f},
          .lifetime = {1.3f, 1.9f},
          .size = {0.1f, 0.15f},
          .spin = {-40, 40},
          .sway = 0.06f,
          .endSize = 1.5f,
          .followsNode = true};
}

ParticleSettings NoteTrail() {
  return {.speck = Speck::Note,
          .colors = {Rgb(0xFF8FB4), Rgb(0x86D3FA), Rgb(0xFFD54F), Rgb(0xBBA0F2)},
          .area = Vec3(0.3f),
          .spread = 30,
          .speed = 0.4f,
          .lifetime = 1.3f,
          .size = {0.16f, 0.24f},
          .tilt = {-20, 20},
          .sway = 0.06f};
}

// Adds a renderer without a mesh to a node the model must already have. It takes the doll's own
// skeleton, so that what is worn there bends with her.
MeshRenderer& Slot(Node& doll, const char* name) {
  auto& renderer = doll.At(name).Add<MeshRenderer>();
  renderer.skeleton = doll;
  renderer.canMerge = false;
  return renderer;
}

// The node is found by the enum member's name, so the model file must use the same spelling. Only
// an addon that trails notes gets a VFXConfig.
AddonItem& Addon(Node& doll, AddonTypes type, bool trailsNotes) {
  Node& node = doll.At(ToString(type));
  auto& addon = node.Add<AddonItem>();
  addon.addonType = type;
  if (trailsNotes) node.Add<VFXConfig>().particleSystems = {AddEffect(node, "Notes", NoteTrail(), {0, 0.3f, 0})};
  return addon;
}

BabySkinManager& AddSkin(Node& doll) {
  auto& skin = doll.Add<BabySkinManager>();
  // The face and hands come with renderers from the model file, so these are looked up. The slots
  // below are nodes that get a new renderer here.
  skin.faceRenderer = doll.At("face").Require<MeshRenderer>();
  skin.handLeftRenderer = doll.At("LeftHand").Require<MeshRenderer>();
  skin.handRightRenderer = doll.At("RightHand").Require<MeshRenderer>();
  skin.hairRenderer = Slot(doll, "Hair");
  skin.costume = Slot(doll, "Costume");
  skin.bodyCostume = Slot(doll, "Body");
  skin.topCostume = Slot(doll, "Top");
  skin.shoes = Slot(doll, "Shoes");
  skin.faceItem = Slot(doll, "FaceItem");
  skin.neckItem = Slot(doll, "NeckItem");
  skin.lowArmRItem = Slot(doll, "LowArmRItem");
  skin.leftHandItem = Slot(doll, "LeftHandItem");
  skin.rightHandItem = Slot(doll, "RightHandItem");
  skin.addons = {Addon(doll, AddonTypes::Halo, false), Addon(doll, AddonTypes::Wings, false),
                 Addon(doll, AddonTypes::PartiturePimbra, true), Addon(doll, AddonTypes::PartitureZibbet, true),
                 Addon(doll, AddonTypes::PartitureTusselle, true)};
  return skin;
}

VfxHandler& AddVfx(Node& doll, const BabySkinManager& skin) {
  auto& vfx = doll.Add<VfxHandler>();
  // Both streams of tears hang under this one node, 0.2 to either side of its middle, so switching
  // it on or off does so for the pair.
  vfx.tears = doll.At("Skull").AddChild("Tears", {0, -0.04f, 0.24f}).SetActive(false);
  for (float side : {-1.0f, 1.0f}) AddEffect(*vfx.tears, "Drops", Teardrops(side), {side * 0.2f, 0, 0});
  // She faces +z, so the whiffs rise from behind her chest.
  vfx.dirty = AddEffect(doll.At("Chest"), "Whiffs", Whiffs(), {0, 0.2f, -0.2f});
  vfx.pacifierMouth = doll.At("PacifierMouth");
  vfx._dummyHand = doll.At("DummyHand");
  vfx._dummyMouth = doll.At("DummyMouth");
  // What is kept here is the effect's node, switched off, whereas `dirty` keeps the effect itself.
  vfx._shineVFX =
      AddEffect(doll.At("GripR"), "Shine", effects::Glitter(0.18f), {0, 0.05f, 0.05f}).node().SetActive(false);
  // Copied from the skin, so AddSkin must have run. Hair, addons and the items on face, neck, arm
  // and hands are left out, and a new slot joins only if it is added here.
  vfx.renderers = {skin.faceRenderer, skin.handLeftRenderer, skin.handRightRenderer,
                   skin.costume,      skin.bodyCostume,      skin.topCostume,
                   skin.shoes};
  return vfx;
}

// The feeding bottle has no nodes of its own in the model: it uses those named for food.
ModelPoints& AddPoints(Node& doll) {
  auto& points = doll.Add<ModelPoints>();
  points._foodSpawnerRoot = doll.At("FoodRoot");
  points._feedingBottleSpawnerTransform = doll.At("FoodSpawner");
  points._feedingBottleHandParent = doll.At("FoodHolder");
  return points;
}

void AssembleDoll(Node& doll) {
  doll.layer = kBabyLayer;
  doll.engine().resources().Load<ModelAsset>("models/cast/doll.glb")->BuildUnder(doll);
  doll.At("Skull").Add<Collider>(SphereShape{.radius = 0.37f}).touchable = false;
  doll.At("Chest").Add<Collider>(SphereShape{.radius = 0.33f, .center = {0, 0.06f, 0}}).touchable = false;

  // Made first, because the skin, the animation handler and the controller all point back to it.
  auto& model = doll.Add<Model>();
  BabySkinManager& skin = AddSkin(doll);
  skin.model = model;
  model.vfx = AddVfx(doll, skin);
  model.points = AddPoints(doll);
  model.anim = doll.Add<AnimHandler>();
  model.anim->anim = doll.Add<Animator>(AnimHandler::kGameController);
  // Hands on the handler that AddVfx returned, so model.vfx must be set before this line.
  model.anim->vfx = model.vfx;
  doll.Add<CharacterController>().model = model;
}

}  // namespace

// The manager is found on the finished node, which relies on AssembleDoll having added it to the
// node itself and not to a child.
BabySkinManager& AddDoll(Node& parent, Vec3 position) {
  return parent.Assemble("Baby", AssembleDoll).SetLocalPosition(position).Require<BabySkinManager>();
}

}  // namespace bawl
