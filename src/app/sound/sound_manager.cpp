/*
 * Plays clips on two fixed sets of channels, one for effects and voices and one for music. A
 * request passes its switch, then PlayOnIdle finds a free channel and Recording supplies the
 * decoded sound. Delayed and cascaded sounds run as routines that come back through PlaySfx, and
 * DoUpdate moves the fades on while the component is active.
 */
#include "app/sound/sound_manager.h"

#include "app/shell/game_manager.h"
#include "core/events/events_manager.h"
#include "core/singleton/claim_instance.h"
#include "engine/engine.h"
#include "engine/resources/resources.h"
#include "platform/log.h"

namespace bawl {
namespace {

constexpr int kMusicChannels = 3;
constexpr float kCascadeRest = 0.5f;

// A channel keeps its clip after the sound has ended, so this finds silent channels too, and
// several when the clip was started more than once.
auto Holding(std::vector<SoundChannel>& channels, SoundClip clip) {
  return channels | std::views::filter([clip](const SoundChannel& channel) { return channel.clip() == clip; });
}

}  // namespace

void SoundManager::WhenWoken() {
  // An instance that fails the claim opens no channels.
  if (!ClaimInstance(instance, *this)) return;
  platform::Audio& audio = engine().platform().audio;
  // sourceCount is read only here; changing it later adds no channels.
  for (int i = 0; i < sourceCount; ++i) sources.emplace_back(audio.OpenChannel());
  for (int i = 0; i < kMusicChannels; ++i) musicSources.emplace_back(audio.OpenChannel());
}

void SoundManager::WhenActivated() { ListenWhileActive(EventsManager::OnUpdate, &SoundManager::DoUpdate); }

void SoundManager::DoUpdate() {
  for (SoundChannel& channel : sources) channel.UpdateFade(time().Now());
  for (SoundChannel& channel : musicSources) channel.UpdateFade(time().Now());
}

int SoundManager::PlaySfx(SoundClip c, bool loop, float volume) {
  return GameManager::instance->isSoundOn ? PlayClip(c, loop, volume) : -1;
}

int SoundManager::PlaySfx(SoundClip c, float delay) {
  if (c) StartRoutine(DoPlayLater(c, delay));
  // No channel is chosen until the delay is over, so there is none to report.
  return -1;
}

Routine SoundManager::DoPlayLater(SoundClip c, float delay) {
  co_await Seconds(delay);
  // The sound switch is read now and not when the delay began.
  PlaySfx(c, false, 1);
}

void SoundManager::PlayCacadeSfx(std::vector<SoundClip> clips, float volume) {
  if (GameManager::instance->isSoundOn) PlayCascadeClips(std::move(clips), volume);
}

void SoundManager::PlayCascadeClips(std::vector<SoundClip> clips, float volume) {
  // The list is moved into the routine, which needs it across its waits.
  StartRoutine(DoPlayCascadeClips(std::move(clips), volume));
}

Routine SoundManager::DoPlayCascadeClips(std::vector<SoundClip> clips, float volume) {
  for (SoundClip clip : clips) {
    // Each clip asks the switch again, so turning sound off midway silences the rest while the
    // waits go on.
    PlaySfx(clip, false, volume);
    // A clip of 1.2 seconds is followed by the next after 1.7; one with no recording takes only
    // the rest.
    co_await Seconds(LengthOf(clip) + kCascadeRest);
  }
}

void SoundManager::StopClip(SoundClip c) {
  for (SoundChannel& channel : Holding(sources, c)) channel.StopAndClear();
}

void SoundManager::PauseClip(SoundClip c) {
  for (SoundChannel& channel : Holding(sources, c)) {
    if (channel.IsPlaying()) channel.Pause();
  }
}

void SoundManager::StopChannel(int i) {
  // Lets a caller hand back the -1 of a sound that did not start.
  if (i >= 0) sources.at(i).Stop();
}

void SoundManager::StopAll() {
  for (SoundChannel& channel : sources) channel.Stop();
}

double SoundManager::LengthOf(SoundClip c) {
  // Loads the recording if need be and keeps it, even for a tune.
  const auto recording = Recording(c, true);
  return recording ? recording->length() : 0;
}

bool SoundManager::IsClipSounding(SoundClip clip) const {
  return clip &&
         std::ranges::any_of(sources, [clip](auto& channel) { return channel.clip() == clip && channel.IsPlaying(); });
}

// The index must be that of an open channel, as at() throws on -1. The parameter hides the method
// time(), hence this->.
void SoundManager::SetVolume(int i, float newVol, float time) { sources.at(i).Fade(newVol, this->time().Now(), time); }

void SoundManager::SetVolume(SoundClip c, float newVol, float time) {
  for (SoundChannel& channel : Holding(sources, c)) channel.Fade(newVol, this->time().Now(), time);
}

void SoundManager::SetVolumeAll(float newVol) {
  for (SoundChannel& channel : sources) channel.SetVolume(newVol);
}

int SoundManager::PlayMusic(SoundClip c, bool loop, float volume) {
  if (!GameManager::instance->isMusicOn) return -1;
  return lastMusicSource = PlayMusicClip(c, loop, volume);
}

int SoundManager::PlayMusicOverwrite(SoundClip c, bool loop, float volume) {
  // Stopping comes first so that the old tune's channel is free for the new one. With music
  // switched off the old tune still stops and nothing replaces it.
  if (lastMusicSource >= 0) StopMusic(musicSources[lastMusicSource].clip());
  return PlayMusic(c, loop, volume);
}

void SoundManager::StopMusic(SoundClip c) {
  for (SoundChannel& channel : Holding(musicSources, c)) {
    if (channel.IsPlaying()) channel.StopAndClear();
  }
}

void SoundManager::SetMusicVolume(SoundClip c, float newVol) {
  for (SoundChannel& channel : Holding(musicSources, c)) channel.SetVolume(newVol);
}

void SoundManager::SetMusicVolumeAll(float newVol) {
  for (SoundChannel& channel : musicSources) channel.SetVolume(newVol);
}

int SoundManager::PlayOnIdle(std::vector<SoundChannel>& channels, SoundClip c, bool loop, float volume, int mask) {
  for (int i = 0; i < std::ssize(channels); ++i) {
    // A mask of 6 allows channels 1 and 2 only. Busy channels are passed over before anything is
    // loaded.
    if (!(mask >> i & 1) || channels[i].IsPlaying()) continue;
    // A tune is megabytes once decoded, so only its channel holds it; effects are small and come again and again.
    auto recording = Recording(c, &channels == &sources);
    // Another channel would not help when there is no recording.
    if (!recording) break;
    channels[i].Play(c, std::move(recording), loop, volume);
    return i;
  }
  return -1;
}

std::shared_ptr<const platform::AudioClip> SoundManager::Recording(SoundClip c, bool keep) {
  if (!c) return nullptr;
  const std::string path = c.Path();
  if (const auto known = recordings.find(path); known != recordings.end()) return known->second;
  auto recording = engine().platform().audio.Load(resources().FileOf(path));
  if (!recording) log::Fault("missing asset {}", path);
  // A failed load is remembered as null, so a missing asset is logged once and not tried again at
  // every play.
  if (keep || !recording) recordings[path] = recording;
  return recording;
}

void PlaySound(SoundClip clip, float volume) {
  if (SoundManager::instance) SoundManager::instance->PlaySfx(clip, false, volume);
}

}  // namespace bawl
