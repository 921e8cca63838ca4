/*
 * Decodes one file in the background and plays it on the mixer channels that ask. Until `decoded_`
 * is set, Play only notes a request in `waiting_`, and the worker starts those requests under the
 * lock once the samples are ready. Destruction stops and joins the worker, then frees the chunk,
 * then the samples it points into.
 */
#include "platform/desktop/mixer_sound.h"

#include <SDL_mixer.h>

#include <array>

#include "platform/log.h"
#include "platform/ogg_file.h"

namespace bawl::platform {
namespace {

// Empty on failure or stop. The stream converts to the mixer's rate and channels: one second of
// 22050 Hz mono becomes about 176400 bytes of 44100 Hz stereo.
std::vector<std::uint8_t> ReadForMixer(const std::filesystem::path& file, const std::stop_token& stop) {
  int rate = 0;
  int channels = 0;
  Uint16 format = 0;
  OggFile ogg(file);
  if (!ogg || !Mix_QuerySpec(&rate, &format, &channels)) return {};
  const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream(
      SDL_NewAudioStream(AUDIO_S16SYS, ogg.Channels(), ogg.SampleRate(), format, channels, rate), SDL_FreeAudioStream);
  if (!stream) return {};

  std::array<std::int16_t, 4096> piece;
  while (const size_t count = ogg.Read(piece)) {
    if (stop.stop_requested()) return {};
    SDL_AudioStreamPut(stream.get(), piece.data(), static_cast<int>(count * sizeof(piece[0])));
  }
  // The stream holds back a tail for resampling until it is flushed.
  SDL_AudioStreamFlush(stream.get());
  std::vector<std::uint8_t> samples(SDL_AudioStreamAvailable(stream.get()));
  SDL_AudioStreamGet(stream.get(), samples.data(), static_cast<int>(samples.size()));
  return samples;
}

}  // namespace

MixerSound::MixerSound(std::filesystem::path file)
    : chunk_(nullptr, Mix_FreeChunk),
      decoder_([this, file = std::move(file)](const std::stop_token& stop) { Decode(file, stop); }) {}

void MixerSound::Decode(const std::filesystem::path& file, const std::stop_token& stop) {
  // Done without the lock, so that calls from channels are not held up meanwhile.
  samples_ = ReadForMixer(file, stop);
  if (stop.stop_requested()) return;
  if (samples_.empty()) log::Error("Cannot decode {}", file.string());

  const std::scoped_lock lock(mutex_);
  if (!samples_.empty()) chunk_.reset(Mix_QuickLoad_RAW(samples_.data(), static_cast<Uint32>(samples_.size())));
  // Set after a failed decoding too: the waiting requests are dropped and IsPlaying turns false.
  decoded_ = true;
  for (const auto& [channel, request] : waiting_) Begin(channel, request);
  waiting_.clear();
}

// The caller holds the lock. A loop count of -1 repeats without end, 0 plays once.
void MixerSound::Begin(int channel, Request request) const {
  if (!chunk_) return;
  Mix_PlayChannel(channel, chunk_.get(), request.loop ? -1 : 0);
  if (request.paused) Mix_Pause(channel);
}

void MixerSound::Play(int channel, bool loop) {
  const std::scoped_lock lock(mutex_);
  if (decoded_) {
    Begin(channel, {loop});
  } else {
    waiting_[channel] = {loop};
  }
}

void MixerSound::Stop(int channel) {
  const std::scoped_lock lock(mutex_);
  // Or the worker would start the channel after it was stopped.
  waiting_.erase(channel);
  Mix_HaltChannel(channel);
}

void MixerSound::SetPaused(int channel, bool paused) {
  const std::scoped_lock lock(mutex_);
  if (const auto request = waiting_.find(channel); request != waiting_.end()) request->second.paused = paused;
  paused ? Mix_Pause(channel) : Mix_Resume(channel);
}

bool MixerSound::IsPlaying(int channel) const {
  const std::scoped_lock lock(mutex_);
  if (const auto request = waiting_.find(channel); request != waiting_.end()) return !request->second.paused;
  // The mixer counts a paused channel as playing, hence the second test.
  return Mix_Playing(channel) && !Mix_Paused(channel);
}

}  // namespace bawl::platform
