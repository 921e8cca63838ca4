#include "app/sound/held_sound.h"

#include "app/sound/sound_manager.h"

namespace bawl {

bool HeldSound::IsSounding() const {
  if (channel < 0 || !SoundManager::instance) return false;
  const SoundChannel& held = SoundManager::instance->effectChannels().at(channel);
  return held.clip() == clip && held.IsPlaying();
}

void HeldSound::Play(SoundClip wanted, float volume, bool loop) {
  if (!SoundManager::instance || (wanted == clip && IsSounding())) return;
  Stop();
  clip = wanted;
  channel = SoundManager::instance->PlaySfx(wanted, loop, volume);
}

void HeldSound::Stop() {
  if (IsSounding()) SoundManager::instance->StopChannel(channel);
  channel = -1;
}

}  // namespace bawl
