/*
 * Turns a tap into the cinema event instead of opening the cinema directly, so that taps and menu
 * requests both go through OpenCinema.
 */
#include "cinema/cinema_building.h"

#include "app/shell/menu_director.h"
#include "app/shell/scene_loader.h"
#include "app/world/world_controller.h"
#include "cinema/cinema_entrance.h"
#include "cinema/game_data_manager.h"
#include "core/events/events_manager.h"
#include "home/cameras/camera_manager.h"
#include "services/analytics/analytics_events.h"

namespace bawl {

void CinemaBuilding::WhenActivated() { ListenWhileActive(EventsManager::OnClickCinema, &CinemaBuilding::OpenCinema); }

void CinemaBuilding::OnClickCinemaBuildingButton() {
  MenuDirector& menu = *MenuDirector::instance;
  if (menu.menuBlocked || SceneLoader::instance->IsSwitching()) return;
  WorldController::playerInteractedSinceEntry = true;
  // Logged before the access test, so a tap on a closed cinema is counted too.
  CinemaEnteredEvent("building_click").Log();
  if (!GameDataManager::instance->CanAccessCinema()) return;
  menu.menuBlocked = true;
  EventsManager::CastClickCinema();
}

void CinemaBuilding::OpenCinema() {
  // The camera and the main panel change only once the switch has begun. If there are no episodes,
  // EnterCinema also clears the block that the tap took.
  if (!EnterCinema(true)) return;
  CameraManager::instance->SetCamera(cameraCinema);
  MenuDirector::instance->HideMainPanel(true);
}

}  // namespace bawl
