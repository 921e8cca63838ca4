/*
 * Runs an introduction from Setup, which quiets the island and prepares the video, to FinishVideo,
 * where both the video's own end and a skip arrive. Subclasses vary it through two hooks: what
 * happens to the music, and what happens once the video is prepared.
 */
#include "app/world/panel_video.h"

#include "app/menu/panel_main.h"
#include "app/player/player_manager.h"
#include "app/shell/game_manager.h"
#include "app/sound/sound_manager.h"
#include "app/world/world_controller.h"
#include "core/enum_names.h"
#include "engine/video/video_player.h"

namespace bawl {

void IntroVideoPanel::WhenActivated() {
  PanelTransitions::WhenActivated();
  ListenWhileActive(videoPlayer->prepareCompleted, &IntroVideoPanel::OnPrepared);
  ListenWhileActive(videoPlayer->loopPointReached, &IntroVideoPanel::FinishVideo);
}

void IntroVideoPanel::Setup() {
  SoundManager::instance->StopClip(SoundBank::blizzardAmbient);
  SetUpMusic();
  Show(0);
  // The video carries its own sound, so it has to follow the player's music setting.
  videoPlayer->muted = !GameManager::instance->isMusicOn;
  videoPlayer->Prepare();
}

void IntroVideoPanel::SetUpMusic() {
  SoundManager::instance->StopMusic(SoundBank::mainThemeSong);
  SoundManager::instance->StopMusic(SoundBank::tropicalThemeSong);
}

void IntroVideoPanel::Play() {
  // Preparation can finish after a skip, and the video must not start on a panel that is already
  // leaving.
  if (IsLeaving()) return;
  videoPlayer->Play();
  ShowPlaying(true);
}

void IntroVideoPanel::Pause() {
  videoPlayer->Pause();
  ShowPlaying(false);
}

void IntroVideoPanel::Replay() {
  videoPlayer->Stop();
  Play();
}

void IntroVideoPanel::Skip() {
  videoPlayer->Stop();
  FinishVideo();
}

void IntroVideoPanel::FinishVideo() {
  // A second tap on skip, or the video's end arriving during the way out, must not start the
  // island's music again.
  if (IsLeaving()) return;
  PanelMain::PlayIslandMusic();
  // Setup stopped the wind, so it has to be started again if the player is on the island that has
  // it.
  if (PlayerManager::instance->lastWorld() == ToInt(Structs::Worlds::OrbelWorld)) WorldController::StartBlizzard();
  Hide();
}

void IntroVideoPanel::ShowPlaying(bool playing) {
  playButton->SetActive(!playing);
  pauseButton->SetActive(playing);
}

void PanelVideoKivvia::SetUpMusic() {
  SoundManager::instance->PlayMusicOverwrite(SoundBank::tropicalThemeSong, false, SoundManager::kMusicVolume);
}

void PanelVideoKivvia::OnPrepared() {
  if (autoPlay) Play();
}

}  // namespace bawl
