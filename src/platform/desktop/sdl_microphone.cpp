/*
 * Records mono float samples through a callback on SDL's own thread into a ring that keeps the
 * latest second of sound. RequestPermission must find a device before Start will open one, and
 * Stop leaves the ring empty for the next recording. The callback and the readers of the ring
 * share mutex_.
 */
#include "platform/desktop/sdl_microphone.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "platform/log.h"

namespace bawl::platform {

void SdlMicrophone::RequestPermission() {
  if (!audio_) audio_.emplace(SDL_INIT_AUDIO);
  // SDL answers -1 when it cannot list the devices, which still counts as permission; only a firm
  // 0 refuses.
  permitted_ = *audio_ && SDL_GetNumAudioDevices(SDL_TRUE) != 0;
}

bool SdlMicrophone::Start() {
  constexpr Uint16 kSamplesAtATime = 512;
  Stop();
  if (!permitted_) return false;
  const SDL_AudioSpec format{.freq = kSampleRate,
                             .format = AUDIO_F32SYS,
                             .channels = 1,
                             .samples = kSamplesAtATime,
                             .callback = OnSamples,
                             .userdata = this};
  device_ = SDL_OpenAudioDevice(nullptr, SDL_TRUE, &format, nullptr, 0);
  if (device_ == 0) {
    log::Warn("No microphone: {}", SDL_GetError());
    return false;
  }
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlMicrophone::Stop() {
  // Closing waits for a running callback to end, so the ring can be cleared below without the
  // lock.
  if (device_ != 0) SDL_CloseAudioDevice(std::exchange(device_, 0));
  ring_.fill(0.0f);
  written_ = 0;
}

bool SdlMicrophone::IsRecording() const {
  return device_ != 0 && SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_PLAYING;
}

bool SdlMicrophone::HasSamples() const {
  const std::scoped_lock lock(mutex_);
  return written_ > 0;
}

void SdlMicrophone::ReadLatest(std::span<float> samples) const {
  const std::scoped_lock lock(mutex_);
  const size_t held = std::min(written_, ring_.size());
  size_t age = samples.size();
  for (float& sample : samples) {
    // With 3 samples written and 5 asked for, ages 5 and 4 give silence, and ages 3 to 1 give ring
    // places 0 to 2.
    sample = age <= held ? ring_[(written_ - age) % ring_.size()] : 0.0f;
    --age;
  }
}

void SdlMicrophone::OnSamples(void* user, std::uint8_t* bytes, int size) {
  SdlMicrophone& self = *static_cast<SdlMicrophone*>(user);
  const std::scoped_lock lock(self.mutex_);
  for (float sample : std::span(reinterpret_cast<const float*>(bytes), size / sizeof(float))) {
    self.ring_[self.written_++ % self.ring_.size()] = sample;
  }
}

}  // namespace bawl::platform
