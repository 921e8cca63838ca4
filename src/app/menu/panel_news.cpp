#include "app/menu/panel_news.h"

#include "app/menu/panel_lobby.h"
#include "app/player/player_manager.h"
#include "app/shell/menu_director.h"
#include "app/shell/scene_loader.h"
#include "app/world/world_controller.h"
#include "core/enum_names.h"

namespace bawl {

void PanelNews::Setup() {
  Show(0);
  WorldController::panelNewsIsOpen = true;
  PlayerManager::instance->UpdateVersion();
}

void PanelNews::OnClickGo() {
  if (SceneLoader::instance->IsSwitching()) return;
  MenuDirector::instance->panelLobby->OnClickWorld(ToInt(Structs::Worlds::WenlooWorld));
  OnClickClose();
  WorldController::comingFromNewIslandPopup = true;
  // The island loads over the next frames, so this is the method it will report.
  WorldController::latestAccessMethod = WorldController::AccessMethod::panel_news;
}

void PanelNews::OnClickClose() {
  Hide();
  WorldController::panelNewsIsOpen = false;
}

}  // namespace bawl
