// The templates of what the bar offers, which data/cake_info.json names. Each is a root that stays on the stand, and a
// child "Body" that the finger moves. A piece's template is "Cake/Pieces/<name>", its model "cake/pieces/<name>", and
// its picture "Cake<name>".
#include "app/data/data_reader.h"
#include "core/events/events_manager.h"
#include "engine/anim/animator.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_asset.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"
#include "engine/ui/sprite.h"
#include "minigames/cake/cake_info.h"
#include "minigames/cake/cake_layers.h"
#include "minigames/cake/fit_to_cake.h"
#include "scenes/minigames/cake/cake_scene.h"
#include "scenes/props/effects.h"

namespace bawl::cake {
namespace {

using Type = Structs::CakeElementTypes;

// Of the bottom floor, and a hair more.
constexpr float kFloorRadius = 0.152f;
// The cream's band is worked out from this height, so it has to change along with the floor
// models.
constexpr float kFloorHeight = 0.088f;

// Only the floors go on the base layer. The scene's `collisionableLayerMask` names that layer and
// the table's, so a piece on the decorations layer is not in it.
CakeElement& Begin(Node& root, Type type) {
  root.layer = type == Type::Base ? cake_layer::kBase : cake_layer::kDecorations;
  auto& piece = root.Add<CakeElement>();
  piece.type = type;
  return piece;
}

// The root's name picks the model file, so a template called "FigureStar" loads "FigureStar.glb".
// The model is built before "Body" is looked up, because that node comes from the file and every
// piece's model needs one.
CakeElement& Modelled(Node& root, Type type) {
  CakeElement& piece = Begin(root, type);
  root.engine().resources().Load<ModelAsset>("models/cake/pieces/" + root.name + ".glb")->BuildUnder(root);
  piece.movableGameObject = root.At("Body");
  return piece;
}

CakeElement& Grippable(Node& root, Type type, ColliderShape grip) {
  CakeElement& piece = Modelled(root, type);
  // The grip sits on the part that the finger moves, so it travels with the piece and not with the
  // root that stays behind.
  piece.collider = piece.movableGameObject->Add<Collider>(grip);
  return piece;
}

void Floors(Node& root) {
  CakeElement& piece = Modelled(root, Type::Base);
  // Drops the family's name and keeps the shape: "FloorsHeart" gives "Heart". The root's name must
  // begin with "Floors" for this to hold.
  piece.outline = root.name.substr(std::string_view("Floors").size());
  piece.topPoint = root.At("TopPoint");
  for (MeshRenderer* floor : root.GetAllBelow<MeshRenderer>()) {
    // Both lists are filled in the same pass, so entry i of one belongs to the same floor as entry
    // i of the other.
    piece.meshRenderers.push_back(floor);
    piece.initColliders.push_back(floor->node().Add<Collider>(MeshShape{floor->mesh()}));
  }
  // A topping takes the height of what is under the finger. With only this wide, unseen sheet there, that is the top.
  auto& sheet = piece.topPoint->Add<Collider>(BoxShape{.size = {2.6f, 0.002f, 2.6f}, .center = {0, -0.001f, 0}});
  sheet.touchable = false;
  // It starts switched off, with the floors' own mesh colliders in `initColliders` as the other
  // set. The sheet is 0.002 thick and centred 0.001 down, so its upper face is exactly at
  // "TopPoint".
  sheet.SetEnabled(false);
  piece.finalColliders = {sheet};
}

// Icing has no model and no grip, just a flat picture that turns to the camera. The root comes
// last among the parameters, here and in `AroundFloor`, so that `std::bind_front` can fix the
// others and leave a recipe that takes only a node.
void Icing(Color color, Node& root) {
  CakeElement& piece = Begin(root, Type::Color);
  piece.color = color;
  piece.movableGameObject = root.AddChild("Body");
  const SpritePtr dollop = root.engine().resources().Load<Sprite>("CakeDollop");
  auto& picture = piece.movableGameObject->Add<SpriteRenderer>();
  picture.texture = dollop->texture;
  picture.uv = dollop->uv;
  picture.size = Vec2(0.075f);
  picture.facesCamera = true;
}

// What goes right round a floor is picked up by a band of that height.
void AroundFloor(Type type, float bandHeight, Node& root) {
  // The band is 0.03 tall and centred at `bandHeight`, so it reaches 0.015 above and below it. The
  // radius is a hair more than the floor's, which leaves the band just outside the cake where a
  // finger can find it.
  const CakeElement& piece = Grippable(root, type, CylinderShape{kFloorRadius, 0.03f, kUp * bandHeight});
  piece.movableGameObject->Add<FitToCake>();
}

void Figure(Node& root) { Grippable(root, Type::PointDecorations, SphereShape{0.026f}); }

// A cylinder 0.04 tall, centred 0.02 up, stands on the piece's own origin. The candle's grip does
// the same with 0.1 and 0.05.
void Topping(Node& root) { Grippable(root, Type::Topping, CylinderShape{0.07f, 0.04f, kUp * 0.02f}); }

void Candle(Node& root) {
  CakeElement& piece = Modelled(root, Type::Vela);
  // The candle's collider goes into `childColliders` and leaves `collider` unset, which is why it
  // starts from `Modelled` and not from `Grippable`.
  piece.childColliders = {piece.movableGameObject->Add<Collider>(CylinderShape{0.02f, 0.1f, kUp * 0.05f})};
  root.Add<Animator>("CakeCandle");
  Node& fire = root.At("Fire");
  piece.vfxCandles = {fire.Add<ParticleSystem>(ParticleSettings{.colors = {Rgb(0xFFB84D, 0.4f)},
                                                                .additive = true,
                                                                .prewarms = true,
                                                                .rate = 5,
                                                                .speed = 0.05f,
                                                                .lifetime = 0.6f,
                                                                .size = {0.07f, 0.1f},
                                                                .growIn = 0.4f,
                                                                .fadeOut = 0.5f,
                                                                .followsNode = true})};

  ParticleSettings wisp = effects::Smoke();
  // The smoke must wait for the candle to be blown out, so it neither starts by itself, nor begins
  // half-way through, nor repeats.
  wisp.playsWhenActivated = wisp.prewarms = wisp.loops = false;
  wisp.rate = 9;
  wisp.speed = 0.35f;
  // The smoke is put beside the flame, at the same spot under the same parent, and not inside it.
  // Hiding or shrinking "Fire" then leaves the smoke alone.
  ParticleSystem& smoke = AddEffect(*fire.parent(), "Smoke", wisp, fire.LocalPosition());
  smoke.node().SetLocalScale(0.15f);
  smoke.Listen(EventsManager::OnBlowTorches, &ParticleSystem::Play);
}

void DefineFamily(Scenes& scenes, const std::string& family, std::initializer_list<const char*> members,
                  const Node::Recipe& recipe) {
  // The full name is the prefix, the family and the member, so "Ring" and "Berries" give
  // "Cake/Pieces/RingBerries". The offer has to spell it in just this way.
  for (const char* member : members) scenes.DefineTemplate(kPieceTemplates + family + member, recipe);
}

// Reads the offer as the game starts, so that a piece named there and never defined stops it at once.
void CheckOffer(const Scenes& scenes) {
  const CakeInfo& info = *CakeInfo::Instance();
  // A list that is added to the offer must be added here too, or its entries go unchecked.
  for (const CakeInfo::List* list : {&info.bases, &info.colors, &info.syrups, &info.decorations, &info.babyDecorations,
                                     &info.toppings, &info.candles}) {
    for (const CakeInfo::CakeSelectable& entry : *list) {
      if (!scenes.HasTemplate(entry.prefab))
        throw DataError(std::string(CakeInfo::kFile) + ": no template " + entry.prefab);
    }
  }
}

}  // namespace

void DefinePieces(Scenes& scenes) {
  DefineFamily(scenes, "Floors", {"Round", "Heart", "Square", "Flower", "Hexagon"}, Floors);
  // The art bakes the cups in the same colours.
  const std::pair<std::string, uint32_t> icings[] = {{"Pink", 0xFF9FC0},  {"Lemon", 0xFFE06E}, {"Mint", 0x8FE3C6},
                                                     {"Sky", 0x92D6FA},   {"Lilac", 0xC4A8F5}, {"Peach", 0xFFAC88},
                                                     {"Cocoa", 0xA86A46}, {"Snow", 0xFFF8F0}};
  for (const auto& [name, color] : icings) {
    // The colour is copied into the recipe, so the recipe can run long after this table is gone.
    scenes.DefineTemplate(kPieceTemplates + "Icing" + name, std::bind_front(Icing, Rgb(color)));
  }
  // This gives 0.088 - 0.015 = 0.073, so the cream's band spans 0.058 to 0.088 and ends level with
  // the floor's top. The rings below use 0.015 and get 0 to 0.03, round the foot of the floor.
  DefineFamily(scenes, "Cream", {"Chocolate", "Vanilla", "Strawberry", "Caramel", "Blueberry"},
               std::bind_front(AroundFloor, Type::Sirope, kFloorHeight - 0.015f));
  DefineFamily(scenes, "Ring", {"Swirls", "Sweets", "Berries", "Ribbon", "Daisies"},
               std::bind_front(AroundFloor, Type::CylindricalDecorations, 0.015f));
  DefineFamily(scenes, "Figure", {"Star", "Heart", "Butterfly", "Flower", "Rainbow", "Cloud", "Bow"}, Figure);
  DefineFamily(scenes, "Topping", {"Strawberries", "Cherries", "Macarons", "Blueberries", "Wafers"}, Topping);
  DefineFamily(scenes, "Candle", {"Candy", "Star", "Heart", "Daisy", "Sky"}, Candle);
  // This has to come last, since a template that is not yet defined would count as missing.
  CheckOffer(scenes);
}

}  // namespace bawl::cake
