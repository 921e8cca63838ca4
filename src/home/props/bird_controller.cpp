#include "home/props/bird_controller.h"

#include "app/sound/sound_manager.h"
#include "core/events/events_manager.h"
#include "engine/anim/animator.h"
#include "engine/random.h"
#include "engine/scene/node.h"

namespace bawl {
namespace {

using Structs::Zones;

// From a room (row) to a room (column): playroom, bedroom, bathroom.
constexpr float kLandingDelays[3][3] = {{0, 1.2f, 0.65f}, {1.7f, 0, 1.75f}, {1.5f, 1.52f, 0}};
constexpr float kShortestRest = 8;
constexpr float kLongestRest = 15;

}  // namespace

void BirdController::WhenActivated() {
  Interactable::WhenActivated();
  ListenWhileActive(EventsManager::OnPlayPath, &BirdController::OnPlayPathListener);
}

Routine BirdController::DoRandomAnim() {
  co_await Seconds(random().Range(kShortestRest, kLongestRest));
  anim->SetInteger(touch, random().Range(0, 2));
  anim->SetTrigger("random");
}

void BirdController::Touch() {
  // Its perch can be touched before it has landed there, and that touch would wait for it to play first.
  if (!anim->node().IsActiveInTree() || CheckState("Landing")) return;
  anim->SetTrigger(touch);
  PlaySound(SoundBank::birdChirp);
}

void BirdController::LandingAnim() {
  anim->node().SetActive(true);
  anim->SetTrigger(landing);
}

bool BirdController::CheckState(std::string_view state) const { return anim->IsInState(state); }

float BirdController::GetLandingDelay(Zones from, Zones to) { return kLandingDelays[ToInt(from)][ToInt(to)]; }

void BirdController::OnPlayPathListener(Zones from, Zones to, Structs::Activities) {
  if (zone == Zones::Bathroom && from != zone && to != zone) anim->node().SetActive(false);
  if (from != to && to == zone) Delay(GetLandingDelay(from, to), &BirdController::LandingAnim);
}

}  // namespace bawl
