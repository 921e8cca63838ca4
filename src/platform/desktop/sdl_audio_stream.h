/*
 * Feeds sound to an SDL device opened without a callback, so samples are pushed with Queue and
 * played in order. A new device is paused, and what is queued waits until SetPaused(false).
 */
#pragma once

#include <SDL.h>

#include "platform/audio.h"

namespace bawl::platform {

// A stream on an output of its own, beside the mixer's.
class SdlAudioStream final : public AudioStream {
 public:
  // Null when the device gives no second output.
  static std::unique_ptr<AudioStream> Open() {
    const SDL_AudioSpec wanted{.freq = kSampleRate, .format = AUDIO_S16SYS, .channels = 2, .samples = 1024};
    // No changes to the format are allowed, so SDL converts if the hardware differs and
    // QueuedSeconds can count on it.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    return device != 0 ? std::make_unique<SdlAudioStream>(device) : nullptr;
  }

  explicit SdlAudioStream(SDL_AudioDeviceID device) : device_(device) {}
  ~SdlAudioStream() override { SDL_CloseAudioDevice(device_); }

  void Queue(std::span<const std::int16_t> samples) override {
    SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size_bytes()));
  }
  double QueuedSeconds() const override {
    // One second is 2 * 2 * 44100 = 176400 bytes, so 88200 queued bytes give 0.5.
    return SDL_GetQueuedAudioSize(device_) / (2.0 * sizeof(std::int16_t) * kSampleRate);
  }
  void Clear() override { SDL_ClearQueuedAudio(device_); }
  void SetPaused(bool paused) override { SDL_PauseAudioDevice(device_, paused); }

 private:
  SDL_AudioDeviceID device_;
};

}  // namespace bawl::platform
