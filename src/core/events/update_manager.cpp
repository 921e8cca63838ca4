/*
 * Claims the single instance on waking, then on activation hands the engine one raiser for each of
 * three frame phases.
 */
#include "core/events/update_manager.h"

#include "core/events/events_manager.h"
#include "core/singleton/claim_instance.h"

namespace bawl {

void UpdateManager::WhenWoken() { ClaimInstance(instance, *this); }

void UpdateManager::WhenActivated() {
  EveryFrame(Phase::Update, EventsManager::CastUpdate);
  EveryFrame(Phase::FixedStep, EventsManager::CastFixedUpdate);
  EveryFrame(Phase::LateUpdate, EventsManager::CastLateUpdate);
}

}  // namespace bawl
