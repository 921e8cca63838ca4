// A sound that belongs to whoever holds it, such as a game's wind or the rub of a sponge. It plays on one channel, and
// stopping it, or destroying its holder, stops that channel alone: a sound that someone else started with the same clip
// plays on. Asked to play while it still sounds, it lets it sound on, so a sound asked for in every frame takes one
// channel and not all of them.
//
//   HeldSound wind;                                 wind.Play(SoundBank::blizzardAmbient, 0.1f);    wind.Stop();
#pragma once

#include <cstdint>

#include "app/sound/sound_clip.h"

namespace bawl {

class HeldSound {
 public:
  HeldSound() = default;
  HeldSound(const HeldSound&) = delete;
  HeldSound& operator=(const HeldSound&) = delete;
  ~HeldSound() { Stop(); }

  // An effect, while sound is switched on. Another clip replaces the one that sounds.
  void Play(SoundClip clip, float volume = 1, bool loop = true);
  void Stop();
  bool IsSounding() const;
  void SetVolume(float volume, float seconds = 0);

 private:
  int channel = -1;
  uint64_t ticket = 0;
};

}  // namespace bawl
