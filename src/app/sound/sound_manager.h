// The only player of sound: eight channels for effects and voices, three for music. A new sound takes the first idle
// channel of its kind and never cuts another short. What starts a sound answers its channel, or -1 when nothing
// started.
#pragma once

#include <map>
#include <vector>

#include "app/sound/sound_bank.h"
#include "app/sound/sound_channel.h"
#include "engine/scene/component.h"

namespace bawl {

class SoundManager : public Component {
 public:
  static constexpr float kMusicVolume = 0.5f;
  static constexpr float kBlizzardVolume = 0.1f;
  static inline Ref<SoundManager> instance;

  SoundBank soundBank;
  int sourceCount = 8;

  // Effects. They start only while sound is switched on.
  int PlaySfx(SoundClip c, bool loop, float volume);
  int PlaySfx(SoundClip c, float delay);
  // One after another, with a short rest between them.
  void PlayCacadeSfx(std::vector<SoundClip> clips, float volume);
  void StopClip(SoundClip c);
  // In seconds; zero for an empty clip.
  double LengthOf(SoundClip c);
  bool IsClipSounding(SoundClip clip) const;
  void SetVolume(int i, float newVol, float time = 0);
  void SetVolume(SoundClip c, float newVol, float time = 0);
  void SetVolumeAll(float newVol);

  // Music. It starts only while music is switched on.
  int PlayMusic(SoundClip c, bool loop, float volume);
  // Stops the music that was started last, then plays.
  int PlayMusicOverwrite(SoundClip c, bool loop, float volume);
  void StopMusic(SoundClip c);
  void SetMusicVolume(int i, float newVol) { musicSources.at(i).SetVolume(newVol); }
  void SetMusicVolume(SoundClip c, float newVol);
  void SetMusicVolumeAll(float newVol);

  const std::vector<SoundChannel>& effectChannels() const { return sources; }
  const std::vector<SoundChannel>& musicChannels() const { return musicSources; }

  // These pass over the switch, or are seldom of use.
  int PlayClip(SoundClip c, bool loop, float volume = 1) { return PlayOnIdle(sources, c, loop, volume); }
  // Bit i of the mask allows channel i.
  int PlayClip(SoundClip c, int mask, bool loop) { return PlayOnIdle(sources, c, loop, 1, mask); }
  int PlayMusicClip(SoundClip c, bool loop, float volume) { return PlayOnIdle(musicSources, c, loop, volume); }
  void PlayCascadeClips(std::vector<SoundClip> clips, float volume);
  void PauseClip(SoundClip c);
  void StopChannel(int i);
  void StopAll();

 private:
  void WhenWoken() override;
  void WhenActivated() override;
  void DoUpdate();
  Routine DoPlayLater(SoundClip c, float delay);
  Routine DoPlayCascadeClips(std::vector<SoundClip> clips, float volume);
  int PlayOnIdle(std::vector<SoundChannel>& channels, SoundClip c, bool loop, float volume, int mask = ~0);
  std::shared_ptr<const platform::AudioClip> Recording(SoundClip c, bool keep);

  std::vector<SoundChannel> sources;
  std::vector<SoundChannel> musicSources;
  int lastMusicSource = -1;
  std::map<std::string, std::shared_ptr<const platform::AudioClip>> recordings;
};

// The short way to play an effect or a line once. Silent where there is no manager, as in a test of one panel.
void PlaySound(SoundClip clip, float volume = 1);
inline void PlayVoice(SoundBank::LocalizeAudioClip line) { PlaySound(line.GetClip()); }

}  // namespace bawl
