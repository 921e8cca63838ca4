/*
 * Dresses the house for the doll being visited: it looks up the doll's setup, swaps materials and
 * switches nodes on or off. A HomeSkinSetup holds the data and sends its own SetSkin up to the
 * manager, which does the work. ChangeSkinByWorld works apart from both and goes by the doll's
 * world.
 */
#include "home/skins/home_skin_manager.h"

#include "app/data/game_info_manager.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "home/directors/visit.h"
#include "platform/log.h"

namespace bawl {
namespace {

MeshRenderer* RendererOf(const HomeSkinSetup::SkinSetup& skin) {
  return (skin.mesh ? skin.mesh : skin.skinnedMesh).Get();
}

}  // namespace

// The manager searches by baby, so if two setups name the same doll it applies the first in its
// list, whichever one was asked.
void HomeSkinSetup::SetSkin() { Ref(node().GetAbove<HomeSkinManager>())->SetSkin(baby); }

void HomeSkinSetup::RefreshNames() {
  for (SkinSetup& skin : items) skin.name = RendererOf(skin) ? RendererOf(skin)->node().name : "Null";
  for (ItemSetup& thing : hideItems) thing.name = thing.item ? thing.item->name : "Null";
}

void ChangeSkinByWorld::ChangeSkin() {
  const Structs::Worlds world = GameInfoManager::Instance()->GetWorldByBaby(visit::Baby());
  for (const WorldItem& thing : worldItems) thing.item->SetActive(thing.world == world);
}

void HomeSkinManager::SetCurrentSkin() { SetSkin(visit::Baby()); }

HomeSkinSetup* HomeSkinManager::GetHomeSkinSetup(Structs::Babies idBaby) const {
  const auto found = std::ranges::find_if(skinSetups, [idBaby](const auto& setup) { return setup->baby == idBaby; });
  return found == skinSetups.end() ? nullptr : found->Get();
}

void HomeSkinManager::SetSkin(Structs::Babies idBaby) {
  const HomeSkinSetup* setup = GetHomeSkinSetup(idBaby);
  if (!setup) return;
  // Touches only what this setup lists; whatever an earlier skin changed elsewhere stays changed.
  for (const HomeSkinSetup::SkinSetup& skin : setup->items) {
    if (RendererOf(skin) && !skin.materials.empty()) {
      RendererOf(skin)->SetSharedMaterials(skin.materials);
    } else {
      log::Warn("The house skin \"{}\" has no renderer or no materials", skin.name);
    }
  }
  for (const HomeSkinSetup::ItemSetup& thing : setup->hideItems) thing.item->SetActive(thing.enable);
}

}  // namespace bawl
