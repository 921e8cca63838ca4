/*
 * Starts the load of another island and records the choice. The access method is stored before the
 * load begins, and the island's name before the valley change is reported, so neither still holds
 * the previous journey's value.
 */
#include "app/menu/travel.h"

#include "app/shell/scene_loader.h"
#include "core/enum_names.h"
#include "services/analytics/analytics_manager.h"

namespace bawl {

void TravelTo(Structs::Worlds world, WorldController::AccessMethod method, std::function<void()> onArrival) {
  WorldController::latestAccessMethod = method;
  SceneLoader::instance->LoadWorld(ToInt(world), SceneLoader::instance->lastWorldScene(), std::move(onArrival));
  PersistentDataObject::instance->SetString(STRING_PARAMS::valley_name, ToString(world));
  AnalyticsManager::instance->ValleyChange();
  AnalyticsManager::ReportInteraction("valley_select");
}

}  // namespace bawl
