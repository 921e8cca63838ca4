/*
 * Keeps the sound and music switches and the first-time step in the preferences, and loads scenes
 * by name. Setup restores the stored values when the component starts, and ChangeSound is the one
 * place here that pushes the switches to the sound manager. ToggleMusic flips its switch first,
 * since ChangeSound reads the fields.
 */
#include "app/shell/game_manager.h"

#include "app/sound/sound_manager.h"
#include "core/singleton/claim_instance.h"
#include "core/util/player_prefs_x.h"
#include "engine/engine.h"
#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"
#include "engine/text/localization.h"

namespace bawl {
namespace {

constexpr std::string_view kSoundKey = "SOUND_ACTIVE";
constexpr std::string_view kMusicKey = "MUSIC_ACTIVE";
constexpr std::string_view kFtueStepKey = "FTUE_STEP";
constexpr float kTimeToClearAssets = 0.5f;

}  // namespace

void GameManager::WhenWoken() { ClaimInstance(instance, *this); }

void GameManager::Setup() {
  isSoundOn = PlayerPrefsX::GetBool(kSoundKey, true);
  isMusicOn = PlayerPrefsX::GetBool(kMusicKey, true);
  ftueStep = engine().platform().preferences.GetInt(kFtueStepKey);
  // Started before ChangeSound, whose volumes then reach this song too: with music off it plays on
  // at volume 0.
  SoundManager::instance->PlayMusicOverwrite(SoundBank::introSplashSong, false, SoundManager::kMusicVolume);
  ChangeSound();
  AddCallendars();
}

void GameManager::ChangeSound() {
  // Setup comes through here as well, so the defaults of a first run are written to the
  // preferences.
  PlayerPrefsX::SetBool(kSoundKey, isSoundOn);
  PlayerPrefsX::SetBool(kMusicKey, isMusicOn);
  SoundManager::instance->SetMusicVolumeAll(isMusicOn ? SoundManager::kMusicVolume : 0);
  SoundManager::instance->SetVolumeAll(isSoundOn ? 1 : 0);
  // The wind blows for as long as the snowy island lasts, and must not come back ten times as loud.
  if (isSoundOn) SoundManager::instance->SetVolume(SoundBank::blizzardAmbient, SoundManager::kBlizzardVolume);
}

void GameManager::ToggleMusic() {
  isMusicOn = !isMusicOn;
  ChangeSound();
}

void GameManager::ToggleSounds() {
  isSoundOn = !isSoundOn;
  PlayerPrefsX::SetBool(kSoundKey, isSoundOn);
}

void GameManager::UpdateGameStepInfo() { engine().platform().preferences.SetInt(kFtueStepKey, ftueStep); }

std::string GameManager::GetLanguagueCode() { return instance->engine().localization().language(); }

void GameManager::LoadScene(std::string name) {
  // Asks for the unloading of every loaded scene before the new one is requested.
  for (const std::string& loaded : engine().scenes().LoadedNames()) engine().scenes().Unload(loaded);
  LoadSceneAdditive(std::move(name));
}

void GameManager::LoadSceneAdditive(std::string name) { engine().scenes().Load(std::move(name)); }

void GameManager::ClearUnusedAssets() {
  Delay(kTimeToClearAssets, [this] { resources().ReleaseUnused(); });
}

}  // namespace bawl
