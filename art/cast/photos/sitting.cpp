/*
 * Registers photo jobs and prepares the dolls that they shoot. A job's run makes a Studio and
 * hands it to the shooting function, whose stage callbacks call Seat. Seat colours the bare doll,
 * dresses her through Wear and freezes her in one moment, while Modelling chooses who shows a
 * given wearable. The costume's renderer is the shared state: later garments blank parts of it, so
 * the costume has to go on first.
 */
#include "art/cast/photos/sitting.h"

#include "art/cast/doll/wardrobe.h"
#include "engine/anim/animator.h"
#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_asset.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"

namespace bawl::art {
namespace {

std::shared_ptr<Material> CastMaterial(Node& node, const std::string& path) {
  return node.engine().resources().Load<Material>("materials/cast/" + path + ".json");
}

void Show(Node& doll, const std::string& slotName, const std::string& mesh, const std::string& material) {
  const auto dye = CastMaterial(doll, "wear/" + material);
  const auto shape = doll.engine().resources().Load<Mesh>("models/cast/" + mesh + ".glb");
  // One dye fills every section of the mesh, and the skeleton link ties the garment to the doll's
  // own joints.
  doll.At(slotName).Add<MeshRenderer>(shape, MaterialList(shape->sections().size(), dye)).skeleton = doll;
}

// Leaves undrawn what the costume hangs from a joint, as the game does when something else is worn in its place.
void LeaveOff(Node& doll, const std::string& joint) {
  auto* costume = doll.At(slot::kCostume).Get<MeshRenderer>();
  if (!costume) return;
  // The list is copied, changed and set back whole. A null material leaves its section undrawn,
  // and sections without a sole joint of that name keep theirs.
  MaterialList materials = costume->sharedMaterials();
  for (size_t section = 0; section < materials.size(); ++section) {
    const Joint* carrier = costume->mesh()->SoleJoint(section);
    if (carrier && carrier->name == joint) materials[section] = nullptr;
  }
  costume->SetSharedMaterials(std::move(materials));
}

void Wear(Node& doll, const std::string& name) {
  // The catalogue is built on the first call and kept for later ones.
  static const std::vector<Wearable> kWearables = Wearables();
  static const std::multimap<std::string, std::string> kCovers{{slot::kBody, "Bib"},
                                                               {slot::kBody, "Skirt"},
                                                               {slot::kTop, "Bib"},
                                                               {slot::kShoes, "SlipperL"},
                                                               {slot::kShoes, "SlipperR"}};
  const auto item = std::ranges::find(kWearables, name, &Wearable::name);
  // A name outside the catalogue is taken for an add-on, a node that the doll already has and that
  // only needs switching on.
  if (item == kWearables.end()) {
    doll.At(name).SetActive(true);
    return;
  }
  Show(doll, item->slot, "wear/" + name, name);
  for (const auto& [cover, covered] : kCovers) {
    // One slot may cover several parts: shoes take away both SlipperL and SlipperR.
    if (cover == item->slot) LeaveOff(doll, covered);
  }
}

}  // namespace

void AddSitting(Cookbook& book, std::string name, std::vector<std::string> after,
                std::function<void(Oven&, Studio&)> shoot, std::vector<std::string> inputs) {
  // Every sitting depends on the studio's own inputs besides those that its caller names.
  inputs.push_back(kStudioInputs);
  book.Add({.name = std::move(name),
            .inputs = inputs,
            .after = std::move(after),
            .needsGraphics = true,
            .run = [shoot](Oven& oven) {
              // The studio lives only as long as the run. The shooting function is captured by
              // value because the recipe outlasts this call.
              Studio studio(oven.assets());
              shoot(oven, studio);
            }});
}

void SaveIcon(Oven& oven, const std::string& group, const std::string& name, const Image& picture) {
  oven.Write("sprites/" + group + "/" + name + ".png", picture.EncodePng());
}

void SaveSheet(Oven& oven, const std::string& name, const std::vector<Image>& pictures, int columns) {
  oven.Write("sheets/" + name + ".png", ContactSheet(pictures, columns).EncodePng());
}

void Freeze(Node& model, const Moment& moment) {
  Animator& animator = model.Add<Animator>(moment.controller);
  animator.Play(moment.state, moment.progress);
  // Advancing by zero applies the chosen pose without moving time on; switching the animator off
  // afterwards keeps the model in it.
  animator.Advance(0);
  animator.SetEnabled(false);
}

Sitter Modelling(const Wearable& item, size_t index) {
  if (item.slot != slot::kCostume) {
    return {std::array{"Sorbeth", "Tevra", "Cashimo"}[index % 3], "CostumeZibbet005", {item.name}};
  }
  Sitter sitter{"", item.name};
  for (const char* doll : {"Pimbra", "Tusselle", "Zibbet", "Wrenaby", "Yolpa", "Brimmory", "Kivvia", "Selkwyn"}) {
    // The doll is found by her name inside the costume's, as Zibbet in CostumeZibbet005. A costume
    // must contain one of these names, or the doll stays empty and Seat has no name for her skin,
    // face and hair.
    if (item.name.find(doll) != std::string::npos) sitter.doll = doll;
  }
  if (item.name.find("Angel") != std::string::npos) sitter.extras = {"Halo", "Wings"};
  // This has to follow the search above, since the add-on's name ends in the doll's.
  if (item.name.find("Music") != std::string::npos) sitter.extras = {"Partiture" + sitter.doll};
  return sitter;
}

Node& Seat(Node& stage, const Sitter& sitter) {
  Node& doll = PlaceModel(stage, "cast/doll");
  const auto skin = CastMaterial(doll, "skin/" + sitter.doll);
  doll.At("face").Require<MeshRenderer>().SetSharedMaterials({skin, CastMaterial(doll, "face/" + sitter.doll)});
  for (const char* hand : {"LeftHand", "RightHand"}) doll.At(hand).Require<MeshRenderer>().SetSharedMaterial(skin);
  // The hair's shape comes from the doll but its material from the costume, so it changes with
  // what she wears.
  Show(doll, "Hair", "hair/" + sitter.doll, sitter.costume);

  Wear(doll, sitter.costume);
  // Only a doll in a costume of her own keeps its headwear: Tevra in CostumeZibbet005 goes
  // without, as that name does not start with CostumeTevra.
  if (!sitter.costume.starts_with("Costume" + sitter.doll)) LeaveOff(doll, "Headwear");
  for (const std::string& extra : sitter.extras) Wear(doll, extra);
  Freeze(doll, sitter.moment);
  return doll;
}

}  // namespace bawl::art
