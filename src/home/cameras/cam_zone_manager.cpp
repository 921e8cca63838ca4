/*
 * Turns the doll's path events into a choice of camera: setting out and leaving a point ask for
 * the room's own, entering a point asks for that activity's.
 */
#include "home/cameras/cam_zone_manager.h"

#include "core/events/events_manager.h"
#include "home/cameras/camera_manager.h"

namespace bawl {

using Structs::Activities;
using Structs::Zones;

void CamZoneManager::WhenActivated() {
  ListenWhileActive(EventsManager::OnPlayPath, [this](Zones, Zones to, Activities) { Show(to, Activities::None); });
  ListenWhileActive(EventsManager::OnPlayEnterPoint, &CamZoneManager::Show);
  ListenWhileActive(EventsManager::OnPlayExitPoint, [this](Zones zone, Activities) { Show(zone, Activities::None); });
}

void CamZoneManager::Show(Zones zone, Activities activity) {
  // The first matching entry wins, so a later duplicate of a pair is never used.
  const auto found = std::ranges::find_if(
      cams, [=](const CamZone& entry) { return entry.zone == zone && entry.activity == activity; });
  if (found != cams.end()) CameraManager::instance->SetCamera(found->cam);
}

}  // namespace bawl
