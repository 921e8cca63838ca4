/*
 * Gives out the mixer's numbered channels and loads clips whose samples wait for the first play. A
 * Channel takes a MixerSound from the clip, holds it until it is stopped or given another, and
 * plays it on its own number; its destructor returns the number to the list.
 */
#include "platform/desktop/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/desktop/mixer_sound.h"
#include "platform/desktop/sdl_audio_stream.h"
#include "platform/ogg_file.h"
#include "platform/platform_error.h"

namespace bawl::platform {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kSamplesAtATime = 1024;
constexpr int kChannelCount = 32;
// Longer clips are music, whose samples are large and are dropped once no channel holds them.
constexpr double kLongestKeptSeconds = 6.0;

class MixerClip final : public AudioClip {
 public:
  using AudioClip::AudioClip;

  // The weak pointer lets channels share one decoding while any of them holds it; the strong one
  // keeps a short clip's samples as long as the clip. A 6-second clip is kept, a 7-second one is
  // decoded again once all channels have let go.
  std::shared_ptr<MixerSound> Sound() const {
    auto sound = inUse_.lock();
    if (!sound) inUse_ = sound = std::make_shared<MixerSound>(file());
    if (length() <= kLongestKeptSeconds) kept_ = sound;
    return sound;
  }

 private:
  mutable std::weak_ptr<MixerSound> inUse_;
  mutable std::shared_ptr<MixerSound> kept_;
};

}  // namespace

class MixerAudio::Channel final : public AudioChannel {
 public:
  // The mixer keeps the volume by number, so a reused number would start with its last owner's.
  Channel(MixerAudio& audio, int index) : audio_(audio), index_(index) { SetVolume(1.0f); }

  ~Channel() override {
    Stop();
    audio_.freeChannels_.push_back(index_);
  }

  void Play(std::shared_ptr<const AudioClip> clip, bool loop) override {
    const auto* mine = dynamic_cast<const MixerClip*>(clip.get());
    // Fetched before Stop: if this channel is the last holder of a long clip, stopping first would
    // throw its samples away only to decode them again.
    auto next = mine ? mine->Sound() : nullptr;
    Stop();
    sound_ = std::move(next);
    if (sound_) sound_->Play(index_, loop);
  }

  void Stop() override {
    if (sound_) sound_->Stop(index_);
    sound_.reset();
  }

  void SetPaused(bool paused) override {
    if (sound_) sound_->SetPaused(index_, paused);
  }

  void SetVolume(float volume) override {
    Mix_Volume(index_, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
  }

  bool IsPlaying() const override { return sound_ && sound_->IsPlaying(index_); }

 private:
  MixerAudio& audio_;
  int index_;
  std::shared_ptr<MixerSound> sound_;
};

MixerAudio::MixerAudio() : subsystem_(SDL_INIT_AUDIO) {
  if (!subsystem_ || Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kSamplesAtATime) != 0) {
    throw PlatformError(SDL_GetError());
  }
  // All at once: the mixer cannot grow safely while a decoder thread may be starting a channel.
  for (int index = Mix_AllocateChannels(kChannelCount); index-- > 0;) freeChannels_.push_back(index);
}

MixerAudio::~MixerAudio() {
  // Runs before `subsystem_` is destroyed, so the mixer closes while SDL audio is still up.
  Mix_CloseAudio();
  Mix_Quit();
}

std::shared_ptr<const AudioClip> MixerAudio::Load(const std::filesystem::path& file) {
  const OggFile ogg(file);
  return ogg ? std::make_shared<MixerClip>(file, ogg.Seconds()) : nullptr;
}

std::unique_ptr<AudioChannel> MixerAudio::OpenChannel() {
  if (freeChannels_.empty()) throw std::length_error("Every audio channel is taken");
  // The number leaves the list only after the channel is made, so a failure here does not lose it.
  auto channel = std::make_unique<Channel>(*this, freeChannels_.back());
  freeChannels_.pop_back();
  return channel;
}

std::unique_ptr<AudioStream> MixerAudio::OpenStream() { return SdlAudioStream::Open(); }

}  // namespace bawl::platform
