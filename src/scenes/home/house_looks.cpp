// Each host's wallpaper and colours. The dolls with no house on an island share the hosts' looks, in turn.
#include "app/data/game_info_manager.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "home/skins/home_skin_manager.h"
#include "scenes/home/house.h"

namespace bawl::house {
namespace {

using enum Structs::Babies;

struct Look {
  Structs::Babies host;
  const char* wallpaper;
  uint32_t dado, accent, fabric, rug;
};

// clang-format off
constexpr Look kLooks[] = {
    {Pimbra,   "clouds",   0xDFD1FA, 0xA9E6D4, 0xFFDD75, 0xA8F5DF},
    {Tusselle, "hearts",   0xFFD0E2, 0xC6ADF7, 0xFF9FC0, 0xFFC2DA},
    {Zibbet,   "acorns",   0xFFE9B8, 0xFFB088, 0x9ADF9A, 0xFFE28F},
    {Yolpa,    "daisies",  0xC9F0C4, 0x9FDFA2, 0xFFAE9C, 0xB7E8FF},
    {Wrenaby,  "gems",     0xC5EFF0, 0xFFA3C8, 0xBFA6F5, 0xD8C4FF},
    {Selkwyn,  "balloons", 0xFFDCC8, 0xFFD966, 0xFF9A85, 0xFFBFAE},
    {Ismerel,  "shells",   0xDCCFFA, 0x7FDDD6, 0xFFB3CE, 0xFFD3E2},
    {Brimmory, "ice",      0xE2D8FF, 0x9CC4FA, 0xFFA9B8, 0xEBDFFF},
    {Kivvia,   "cabin",    0xA9D5F7, 0x7FB6F5, 0xFF8F8F, 0xFFEE9E},
};
// clang-format on
constexpr int kSharedLooks = 7;  // The last two belong with their own houses.

void Repaint(Material& material, const Look& look, Resources& resources) {
  if (material.name == "Wallpaper") {
    const auto paper = resources.Load<Texture>(std::string("textures/house/wall_") + look.wallpaper + ".png");
    if (paper) paper->repeats = paper->mipmaps = true;
    material.SetTexture("_MainTex", paper);
    return;
  }
  const std::map<std::string, uint32_t> tints{
      {"Dado", look.dado}, {"Accent", look.accent}, {"Fabric", look.fabric}, {"Rug", look.rug}};
  material.SetColor("_MainColor", Rgb(tints.at(material.name)));
}

bool IsPaintable(const std::shared_ptr<Material>& material) {
  return material->name == "Wallpaper" || material->name == "Dado" || material->name == "Accent" ||
         material->name == "Fabric" || material->name == "Rug";
}

std::vector<HomeSkinSetup::SkinSetup> SkinsFor(const Look& look, Node& scene) {
  std::vector<HomeSkinSetup::SkinSetup> skins;
  std::map<std::string, std::shared_ptr<Material>> painted;
  for (MeshRenderer* renderer : scene.GetAllBelow<MeshRenderer>()) {
    MaterialList materials = renderer->sharedMaterials();
    if (std::ranges::none_of(materials, IsPaintable)) continue;
    for (std::shared_ptr<Material>& material : materials | std::views::filter(IsPaintable)) {
      std::shared_ptr<Material>& copy = painted[material->name];
      if (!copy) Repaint(*(copy = std::make_shared<Material>(*material)), look, renderer->resources());
      material = copy;
    }
    skins.push_back({.name = renderer->node().name, .mesh = renderer, .materials = std::move(materials)});
  }
  return skins;
}

const Look& LookOf(Structs::Babies doll) {
  const auto own = std::ranges::find(kLooks, doll, &Look::host);
  return own != std::end(kLooks) ? *own : kLooks[ToInt(doll) % kSharedLooks];
}

ChangeSkinByWorld& AddViews(Node& scene, Node& holder) {
  auto& views = holder.Add<ChangeSkinByWorld>();
  scene.Walk([&](Node& node) {
    const auto world = node.name.starts_with("View") ? ParseEnum<Structs::Worlds>(node.name.substr(4)) : std::nullopt;
    if (world) views.worldItems.push_back({*world, node});
  });
  return views;
}

}  // namespace

void AddLooks(House& house, int sceneIndex) {
  Node& holder = house.scene.AddChild("Looks");
  auto& manager = holder.Add<HomeSkinManager>();
  manager.changeSkinByWorld = AddViews(house.scene, holder);
  house.director.homeSkinManager = manager;

  const GameInfoManager& info = *GameInfoManager::Instance();
  std::map<const Look*, std::vector<HomeSkinSetup::SkinSetup>> skins;
  for (const BabyData& doll : info.babies) {
    if (info.GetHouseSceneIndex(doll.babyName) != sceneIndex) continue;
    const Look& look = LookOf(doll.babyName);
    if (!skins.contains(&look)) skins[&look] = SkinsFor(look, house.scene);
    auto& setup = holder.AddChild(doll.name + "Look").Add<HomeSkinSetup>();
    setup.baby = doll.babyName;
    setup.items = skins[&look];
    manager.skinSetups.push_back(setup);
  }
}

}  // namespace bawl::house
