/*
 * A touch only asks HomeDirector to send the doll. The rest follows from the four events of the
 * wardrobe's point: as the doll steps on, the doors and the dresser open, and as it steps off they
 * close. The doll's walking path is on during each step and off once it is complete.
 */
#include "home/props/wardrobe.h"

#include "engine/anim/animator.h"
#include "home/cameras/camera_manager.h"
#include "home/directors/game_director.h"
#include "home/directors/home_director.h"
#include "home/doll/anim_handler.h"
#include "home/doll/character_controller.h"
#include "home/walking/activity_point.h"
#include "services/analytics/analytics_manager.h"

namespace bawl {
namespace {

CharacterController& Doll() { return *HomeDirector::instance->character; }

}  // namespace

void Wardrobe::WhenActivated() {
  // Without the base call the wardrobe would not listen for touches.
  Interactable::WhenActivated();
  kWardrobePoint.Listen(*this, EventsManager::OnPlayEnterPoint, [this] {
    ReactionAnimOpen();
    GameDirector::instance->OpenWardrobe();
    Doll().SetWalkingPath(true);
  });
  kWardrobePoint.Listen(*this, EventsManager::OnCompleteEnterPoint, [] {
    Doll().SetWalkingPath(false);
    // The dresser animations wait until the doll has arrived, when its walking path is off.
    Doll().anim().SetAnimatorDresser();
  });
  kWardrobePoint.Listen(*this, EventsManager::OnPlayExitPoint, [this] {
    ReactionAnimClose();
    GameDirector::instance->CloseWardrobe();
    Doll().SetWalkingPath(true);
  });
  kWardrobePoint.Listen(*this, EventsManager::OnCompleteExitPoint, [] { Doll().SetWalkingPath(false); });
}

void Wardrobe::OnTouchThis() {
  AnalyticsManager::ReportInteraction("CLOSET");
  HomeDirector::instance->OnClickDress();
}

void Wardrobe::SetWardrobeCam() { CameraManager::instance->SetCamera(wardrobeCam); }

void Wardrobe::SetRoomCam() { CameraManager::instance->SetCamera(roomCam); }

void Wardrobe::SwingDoors(bool open) {
  // The exchange stores the new state and compares the old one, so opening open doors sends no
  // second trigger.
  if (std::exchange(isOpen, open) == open) return;
  for (const Ref<Animator>& doors : anims) doors->SetTrigger(open ? ParameterId("open") : ParameterId("close"));
}

}  // namespace bawl
