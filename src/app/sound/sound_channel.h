// One playback channel of SoundManager: the clip it holds, and a volume that may be fading.
#pragma once

#include <memory>

#include "app/sound/sound_clip.h"
#include "platform/audio.h"

namespace bawl {

class SoundChannel {
 public:
  explicit SoundChannel(std::unique_ptr<platform::AudioChannel> output) : output(std::move(output)) {}

  SoundClip clip() const { return held; }
  // Different for every sound a channel starts, so that whoever started one can tell it is still theirs.
  uint64_t ticket() const { return playTicket; }
  float volume() const { return currentVolume; }
  bool IsPlaying() const { return output->IsPlaying(); }

  void Play(SoundClip clip, std::shared_ptr<const platform::AudioClip> recording, bool loop, float volume);
  void Pause() { output->SetPaused(true); }
  // Keeps the clip.
  void Stop() { output->Stop(); }
  void StopAndClear();

  void SetVolume(float volume);
  // From the present volume, linearly. Times are game time.
  void Fade(float volume, double now, float seconds);
  void UpdateFade(double now);

 private:
  std::unique_ptr<platform::AudioChannel> output;
  SoundClip held;
  uint64_t playTicket = 0;
  float currentVolume = 1;
  float oldVolume = 1;
  float newVolume = 1;
  double transitionStart = 0;
  float transitionTime = 0;
};

}  // namespace bawl
