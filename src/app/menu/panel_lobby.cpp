/*
 * Runs the map from opening to arrival. A tap sails the ship first and starts the journey when the
 * delay runs out; the journey then calls FinishTransition, which plays a waiting intro and takes
 * the map away.
 */
#include "app/menu/panel_lobby.h"

#include "app/menu/ship_animation.h"
#include "app/menu/travel.h"
#include "app/player/player_manager.h"
#include "app/shell/scene_loader.h"
#include "app/sound/sound_manager.h"
#include "app/world/panel_video.h"

namespace bawl {
namespace {

using Structs::Worlds;

constexpr float kVoyageSeconds = 1.5f;

Worlds LastWorld() { return Worlds{PlayerManager::instance->lastWorld()}; }

// Null for the island that has no intro.
IntroVideoPanel* IntroOf(Worlds world) {
  if (world == Worlds::OrbelWorld) return &PanelVideo::instance();
  return world == Worlds::WenlooWorld ? &PanelVideoTropical::instance() : nullptr;
}

}  // namespace

void PanelLobby::Show(float delay) {
  PanelTransitions::Show(delay);
  if (shipAnim) shipAnim->Rewind(LastWorld());
  // Opening the map again while the welcome is still being spoken must not start a second voice
  // over the first.
  if (SoundManager::instance->IsClipSounding(welcomeClip)) return;
  welcomeClip = SoundBank::voiceWelcome.GetClip();
  PlaySound(welcomeClip);
}

void PanelLobby::OnClickWorldAnim(int number) {
  // A tap during a voyage is dropped, so that two delayed journeys are not waiting at once.
  if (voyage) return;
  if (shipAnim) {
    shipAnim->Rewind(LastWorld());
    shipAnim->SailTo(Worlds{number}, kVoyageSeconds);
  }
  // The delay equals the sailing time, so the island opens as the ship arrives.
  voyage = Delay(kVoyageSeconds, [this, number] { OnClickWorld(number); });
}

void PanelLobby::OnClickWorld(int number) {
  if (SceneLoader::instance->IsSwitching()) return;
  const Worlds world{number};
  PlaySound(SoundBank::openMap);
  // The child is on this island already, so the map closes and nothing is loaded.
  if (world == LastWorld()) return Hide();

  if (IntroVideoPanel* intro = IntroOf(world)) {
    SoundManager::instance->StopClip(welcomeClip);
    // FinishTransition plays an intro only if it is showing by then, so it is set up before the
    // journey begins.
    intro->Setup();
  }
  TravelTo(world, WorldController::AccessMethod::map, [this] { FinishTransition(); });
}

void PanelLobby::FinishTransition() {
  // An intro that was skipped while the island loaded stays away.
  if (PanelVideo::IsShowing()) PanelVideo::instance().Play();
  if (PanelVideoTropical::IsShowing()) PanelVideoTropical::instance().Play();
  Hide(true, 0, nullptr);
}

void PanelLobby::OnClickClose() {
  Stop(voyage);
  Hide();
}

}  // namespace bawl
