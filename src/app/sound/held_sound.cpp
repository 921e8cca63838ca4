/*
 * Lets one owner start, stop and fade a sound on the shared effect channels, recognizing its own
 * by channel number and ticket.
 */
#include "app/sound/held_sound.h"

#include "app/sound/sound_manager.h"

namespace bawl {
namespace {

// The channel, while it still plays what this holder started on it.
const SoundChannel* ChannelOf(int channel, uint64_t ticket) {
  if (channel < 0 || !SoundManager::instance) return nullptr;
  const auto& channels = SoundManager::instance->effectChannels();
  // A reused channel carries another ticket, so an old holder cannot stop or change somebody
  // else's sound.
  if (channel >= std::ssize(channels) || channels[channel].ticket() != ticket) return nullptr;
  return &channels[channel];
}

}  // namespace

void HeldSound::Play(SoundClip clip, float volume, bool loop) {
  // While the same clip is still sounding, a repeated call changes nothing, not even the volume or
  // the loop.
  if (const SoundChannel* held = ChannelOf(channel, ticket); held && held->clip() == clip && held->IsPlaying()) return;
  Stop();
  if (!SoundManager::instance) return;
  channel = SoundManager::instance->PlaySfx(clip, loop, volume);
  ticket = channel >= 0 ? SoundManager::instance->effectChannels()[channel].ticket() : 0;
}

void HeldSound::Stop() {
  if (ChannelOf(channel, ticket)) SoundManager::instance->StopChannel(channel);
  channel = -1;
}

bool HeldSound::IsSounding() const {
  const SoundChannel* held = ChannelOf(channel, ticket);
  return held && held->IsPlaying();
}

void HeldSound::SetVolume(float volume, float seconds) {
  if (ChannelOf(channel, ticket)) SoundManager::instance->SetVolume(channel, volume, seconds);
}

}  // namespace bawl
