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

}  // namespace

void PanelLobby::Show(float delay) {
  PanelTransitions::Show(delay);
  if (shipAnim) shipAnim->Rewind(LastWorld());
  if (SoundManager::instance->IsClipSounding(welcomeClip)) return;
  welcomeClip = SoundBank::voiceWelcome.GetClip();
  PlaySound(welcomeClip);
}

void PanelLobby::OnClickWorldAnim(int number) {
  if (voyage) return;
  if (shipAnim) {
    shipAnim->Rewind(LastWorld());
    shipAnim->SailTo(Worlds{number}, kVoyageSeconds);
  }
  voyage = Delay(kVoyageSeconds, [this, number] { OnClickWorld(number); });
}

void PanelLobby::OnClickWorld(int number) {
  if (SceneLoader::instance->IsSwitching()) return;
  const Worlds world{number};
  PlaySound(SoundBank::openMap);
  if (world == LastWorld()) return Hide();

  if (world == Worlds::OrbelWorld || world == Worlds::WenlooWorld) SoundManager::instance->StopClip(welcomeClip);
  if (world == Worlds::OrbelWorld) PanelVideo::instance().Setup();
  if (world == Worlds::WenlooWorld) PanelVideoTropical::instance().Setup();
  TravelTo(world, WorldController::AccessMethod::map, [this] { FinishTransition(); });
}

void PanelLobby::FinishTransition() {
  // The child may have skipped the video while the island was loading.
  if (LastWorld() == Worlds::OrbelWorld && PanelVideo::IsShowing()) PanelVideo::instance().Play();
  if (LastWorld() == Worlds::WenlooWorld && PanelVideoTropical::IsShowing()) PanelVideoTropical::instance().Play();
  Hide(true, 0, nullptr);
}

void PanelLobby::OnClickClose() {
  Stop(voyage);
  Hide();
}

}  // namespace bawl
