/*
 * Chooses the picture for a destination, either to show it with the cover or to decode it ahead of
 * time, and casts an event once the cover is deactivated.
 */
#include "app/menu/panel_loading.h"

#include "core/events/events_manager.h"
#include "engine/ui/pictures_ahead.h"

namespace bawl {

void PanelLoading::ShowPanelWorld(Structs::Worlds world, float delay) {
  for (const PanelWorldInfo& picture : panelWorlds) picture.panel->SetActive(picture.world == world);
  // A world without an entry counts 0 and turns the default picture on, the same choice that
  // PanelOf makes.
  defaultPanel->SetActive(std::ranges::count(panelWorlds, world, &PanelWorldInfo::world) == 0);
  Show(delay);
}

void PanelLoading::PreparePanelWorld(Structs::Worlds world) { DecodePicturesAhead(PanelOf(world)); }

Node& PanelLoading::PanelOf(Structs::Worlds world) const {
  const auto found = std::ranges::find(panelWorlds, world, &PanelWorldInfo::world);
  return found == panelWorlds.end() ? *defaultPanel : *found->panel;
}

void PanelLoading::WhenDeactivated() { EventsManager::CastDisablePanelLoading(); }

}  // namespace bawl
