// A sound that belongs to its holder: asked for again while it sounds, it goes on on its one channel, and it stops
// only what it started, at the latest when its holder goes.
#pragma once

#include "app/sound/sound_clip.h"

namespace bawl {

class HeldSound {
 public:
  HeldSound() = default;
  HeldSound(const HeldSound&) = delete;
  HeldSound& operator=(const HeldSound&) = delete;
  ~HeldSound() { Stop(); }

  // Starts the clip unless this holder's channel is already sounding it.
  void Play(SoundClip clip, float volume = 1, bool loop = false);
  void Stop();
  bool IsSounding() const;

 private:
  int channel = -1;
  SoundClip clip;
};

}  // namespace bawl
