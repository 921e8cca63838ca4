/*
 * Goes through the reasons to refuse in turn, then blocks the menu, reports the visit and leaves
 * the switch itself to the menu director.
 */
#include "cinema/cinema_entrance.h"

#include "app/common/panel_custom_message.h"
#include "app/shell/menu_director.h"
#include "app/shell/scene_loader.h"
#include "cinema/game_data_manager.h"
#include "core/util/tolvane_utils.h"
#include "engine/engine.h"
#include "engine/text/localization.h"
#include "services/analytics/analytics_manager.h"

namespace bawl {
namespace {

void ExplainNoInternet(const Localization& terms) {
  // The callback frees the menu, which a caller such as the cinema building has blocked before
  // coming here.
  PanelCustomMessage::ShowMsg(terms.Translate("InternetError_Text"), terms.Translate("ShopErrorBuyTitle"),
                              terms.Translate("ButtonAccept"), [] { MenuDirector::instance->menuBlocked = false; });
}

}  // namespace

bool EnterCinema(bool fromWorld) {
  if (SceneLoader::instance->IsSwitching()) return false;
  MenuDirector& menu = *MenuDirector::instance;
  const GameDataManager& catalogue = *GameDataManager::instance;
  // A cinema that is closed anyway skips the internet test, so no message appears for it.
  if (catalogue.CanAccessCinema() && !TolvaneUtils::CheckInternet()) {
    ExplainNoInternet(menu.engine().localization());
    return false;
  }

  // The block is assigned either way, so a refusal here also clears one that the caller had taken.
  menu.menuBlocked = catalogue.CanAccessCinema() && catalogue.HasEpisodes();
  if (!menu.menuBlocked) return false;
  AnalyticsManager::ReportInteraction("CINEMA_ENTER");
  return menu.OpenCinema(fromWorld);
}

}  // namespace bawl
