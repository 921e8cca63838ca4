/*
 * Builds new sounds from old ones, sample by sample. Each operation returns a changed copy, except
 * += which changes its left side. Gain, Faded and Tremolo share Shaped, which tells them the time
 * of each frame. Interleaving runs through all the arithmetic: i / channels is the frame and i %
 * channels the channel.
 */
#include "art/sound/sound.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace bawl::art {
namespace {

// Scales each frame by `gainAt(seconds)`.
Sound Shaped(Sound sound, auto gainAt) {
  for (size_t i = 0; i < sound.samples.size(); ++i) {
    sound.samples[i] *= gainAt(static_cast<double>(i / sound.channels) / sound.rate);
  }
  return sound;
}

}  // namespace

// Rounds to whole frames before counting channels, so a stereo length is always even.
size_t Sound::SamplesIn(double seconds) const { return std::lround(seconds * rate) * channels; }

float Sound::Peak() const {
  float peak = 0;
  for (float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

Sound Sound::Gain(float factor) const {
  return Shaped(*this, [factor](double) { return factor; });
}

Sound Sound::After(float seconds) const {
  Sound later = *this;
  later.samples.insert(later.samples.begin(), SamplesIn(seconds), 0);
  return later;
}

Sound Sound::Mono() const {
  Sound mono{1, rate, std::vector<float>(Frames())};
  // Averages rather than sums, so the result stays within the range of the channels.
  for (size_t i = 0; i < samples.size(); ++i) mono.samples[i / channels] += samples[i] / channels;
  return mono;
}

Sound Sound::Filtered(Filter filter) const {
  Sound filtered = *this;
  // Each channel runs through its own copy of the filter.
  std::vector<Filter> filters(channels, filter);
  for (size_t i = 0; i < samples.size(); ++i) filtered.samples[i] = filters[i % channels].Next(samples[i]);
  return filtered;
}

Sound Sound::Faded(float in, float out) const {
  // The time of the last frame, not the end of its duration, so that its gain is exactly zero.
  // Where the two fades overlap, the lower one holds.
  const double end = (Frames() - 1.0) / rate;
  return Shaped(*this, [=](double t) { return std::min({1.0, t / in, (end - t) / out}); });
}

Sound Sound::Tremolo(float hertz, float depth) const {
  // Starts at its quietest, 1 - depth, and is at full level half a cycle later.
  return Shaped(*this, [=](double t) { return 1 - depth * (1 + std::cos(2 * std::numbers::pi * hertz * t)) / 2; });
}

Sound Sound::Trimmed() const {
  // About 48 dB below the sound's own peak, so quiet sounds are not cut short.
  const float faint = Peak() * 0.004f;
  Sound trimmed = *this;
  size_t end = samples.size();
  while (end > 0 && std::abs(samples[end - 1]) <= faint) --end;
  // Rounds up to a whole frame: in stereo, 5 samples become 6.
  trimmed.samples.resize((end + channels - 1) / channels * channels);
  return trimmed;
}

Sound Sound::Wrapped(double seconds) const {
  Sound loop{channels, rate, std::vector<float>(SamplesIn(seconds))};
  // The remainder lets a long tail go round more than once.
  for (size_t i = 0; i < samples.size(); ++i) loop.samples[i % loop.samples.size()] += samples[i];
  return loop;
}

Sound& Sound::operator+=(const Sound& other) {
  if (channels != other.channels || rate != other.rate) throw std::invalid_argument("mixing unlike sounds");
  samples.resize(std::max(samples.size(), other.samples.size()));
  for (size_t i = 0; i < other.samples.size(); ++i) samples[i] += other.samples[i];
  return *this;
}

}  // namespace bawl::art
