/*
 * Starts recordings on one output and moves its volume along a fade, which advances only when
 * UpdateFade is called.
 */
#include "app/sound/sound_channel.h"

#include "engine/math.h"

namespace bawl {
namespace {

// Counted across all channels; the first sound gets 1, leaving 0 for none.
uint64_t lastTicket = 0;

}  // namespace

void SoundChannel::Play(SoundClip clip, std::shared_ptr<const platform::AudioClip> recording, bool loop, float volume) {
  held = clip;
  playTicket = ++lastTicket;
  SetVolume(volume);
  output->Play(std::move(recording), loop);
}

void SoundChannel::StopAndClear() {
  Stop();
  held = {};
}

void SoundChannel::SetVolume(float volume) {
  // Making all three equal also ends a running fade.
  currentVolume = oldVolume = newVolume = volume;
  output->SetVolume(volume);
}

void SoundChannel::Fade(float volume, double now, float seconds) {
  if (seconds <= 0) return SetVolume(volume);
  oldVolume = currentVolume;
  newVolume = volume;
  transitionStart = now;
  transitionTime = seconds;
}

void SoundChannel::UpdateFade(double now) {
  if (currentVolume == newVolume) return;
  // Fading from 1 to 0 over 2 seconds, 0.5 seconds in gives 0.75.
  currentVolume = std::lerp(oldVolume, newVolume, Clamp01(static_cast<float>(now - transitionStart) / transitionTime));
  output->SetVolume(currentVolume);
}

}  // namespace bawl
