/*
 * Pulses the outline of a screw's place in a routine that runs while `working` is set, until a tap
 * in the garland's step fixes the screw. The tap shows the screw itself, plays its sparks and asks
 * the garland's handler to check the screws.
 */
#include "minigames/party/screw.h"

#include <cmath>

#include "app/sound/sound_manager.h"
#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/time.h"
#include "engine/ui/touch_router.h"
#include "minigames/party/party_handler.h"
#include "minigames/party/party_manager.h"

namespace bawl {
namespace {

constexpr float kWidestOutline = 0.02f;

}  // namespace

void Screw::WhenActivated() {
  Interactable::WhenActivated();
  InitAnim();
}

void Screw::WhenDeactivated() {
  working = false;
  StopRoutines();
}

void Screw::InitAnim() {
  working = true;
  screwMesh->SetEnabled(false);
  StartRoutine(DoPulse());
}

void Screw::EndAnim() {
  working = false;
  StopRoutines();
}

Routine Screw::DoPulse() {
  while (working) {
    // The negative half of the sine is cut to 0, so at a speed of 3 the outline swells for about a
    // second and then has no width for about a second.
    const float swell = std::clamp(std::sin(static_cast<float>(time().Now()) * animSpeed), 0.0f, 1.0f);
    outlineMesh->sharedMaterial()->SetFloat("_OutlineWidth", kWidestOutline * swell);
    co_await EndOfFrame();
  }
}

void Screw::OnTouchThis() {
  // Before its step the bar that it would bring up is hidden again as the step begins.
  const PartyManager& party = *PartyManager::instance;
  if (check || party.currentPhase != Structs::PartyPhases::Garland) return;
  working = false;
  outlineMesh->SetEnabled(false);
  check = true;
  PlaySound(SoundBank::buttonSimple);
  screwMesh->SetEnabled(true);
  sparks->Play();
  party.garlandHandler->CheckScrews();
}

}  // namespace bawl
