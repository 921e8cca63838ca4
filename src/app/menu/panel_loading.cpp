#include "app/menu/panel_loading.h"

#include "core/events/events_manager.h"

namespace bawl {

void PanelLoading::ShowPanelWorld(Structs::Worlds world, float delay) {
  for (const PanelWorldInfo& picture : panelWorlds) picture.panel->SetActive(picture.world == world);
  defaultPanel->SetActive(std::ranges::count(panelWorlds, world, &PanelWorldInfo::world) == 0);
  Show(delay);
}

void PanelLoading::WhenDeactivated() { EventsManager::CastDisablePanelLoading(); }

}  // namespace bawl
