/*
 * Shows and changes the sound and music switches. The flags live in GameManager: each handler sets
 * its flag first, then has ChangeSound apply it and ShowTicks redraw both ticks from the flags.
 */
#include "app/settings/panel_settings.h"

#include "app/menu/panel_main.h"
#include "app/shell/game_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"

namespace bawl {

// Sets the switches without notifying, so that opening the panel does not run the change handlers
// and start the island's music.
void PanelSettings::Setup() {
  soundsToggle->SetIsOnWithoutNotify(GameManager::instance->isSoundOn);
  musicToggle->SetIsOnWithoutNotify(GameManager::instance->isMusicOn);
  ShowTicks();
}

void PanelSettings::OnMusicValueChanged(bool state) {
  GameManager::instance->isMusicOn = state;
  GameManager::instance->ChangeSound();
  // An island entered with the music off has none playing that could be turned up.
  if (state) PanelMain::PlayIslandMusic();
  ShowTicks();
}

void PanelSettings::OnSoundsValueChanged(bool state) {
  GameManager::instance->isSoundOn = state;
  GameManager::instance->ChangeSound();
  ShowTicks();
}

void PanelSettings::ShowTicks() {
  checkMusic->node().SetActive(GameManager::instance->isMusicOn);
  checkSounds->node().SetActive(GameManager::instance->isSoundOn);
}

}  // namespace bawl
