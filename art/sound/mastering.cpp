/*
 * Brings a sound to a given level by filtering it, measuring its gated loudness and applying one
 * gain. BlockPowers feeds Loudness; the loudness and the peak together decide the gain in
 * Mastered, and WriteClip encodes the result for the oven.
 */
#include "art/sound/mastering.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "art/sound/ogg_encoder.h"

namespace bawl::art {
namespace {

constexpr double kRumble = 45;       // Hertz.
constexpr float kEdgeFade = 0.003f;  // Too short to be heard as a gap in a loop.

float FromDecibels(float decibels) { return std::pow(10.f, decibels / 20); }

// The mean power of overlapping 400 ms blocks, weighted as the ear weighs pitch.
std::vector<double> BlockPowers(const Sound& sound) {
  Sound heard = sound.Filtered(Filter({1, 1.2587, 1.5849}, 1682, sound.rate))
                    .Filtered(Filter({.high = 1}, 38.1, sound.rate, 0.5));
  const size_t block = heard.SamplesIn(0.4);
  // A sound shorter than one block is padded with silence, so there is always a block to average.
  heard.samples.resize(std::max(heard.samples.size(), block));
  std::vector<double> powers;
  for (size_t at = 0; at + block <= heard.samples.size(); at += heard.SamplesIn(0.1)) {
    const float* first = &heard.samples[at];
    // Summing over interleaved stereo and dividing by the block gives the mean of both channels;
    // doubling it gives their sum.
    powers.push_back(2 * std::inner_product(first, first + block, first, 0.0) / block);
  }
  return powers;
}

}  // namespace

float Loudness(const Sound& sound) {
  std::vector<double> powers = BlockPowers(sound);
  // Captures by reference, so the call after the erasure averages only what is left, while the
  // gate keeps the mean from before it.
  const auto mean = [&] { return std::reduce(powers.begin(), powers.end()) / powers.size(); };
  // Pauses do not count.
  std::erase_if(powers, [gate = mean() / 10](double power) { return power < gate; });
  return static_cast<float>(10 * std::log10(mean()) - 0.691);
}

Sound Mastered(const Sound& sound, Level level) {
  const Sound clean = sound.Filtered(Filter({.high = 1}, kRumble, sound.rate)).Faded(kEdgeFade, kEdgeFade);
  // Past this check neither the logarithm nor the division by the peak meets a zero.
  if (clean.Peak() == 0) throw std::runtime_error("the sound is silent");
  // The smaller gain wins: 10 dB too quiet asks for 3.16, but a peak of 0.5 under a ceiling of -7
  // dBFS allows only 0.89.
  return clean.Gain(
      std::min(FromDecibels(level.loudness - Loudness(clean)), FromDecibels(level.ceiling) / clean.Peak()));
}

void WriteClip(Oven& oven, const std::string& name, const Sound& sound, Level level) {
  const Sound master = Mastered(sound, level);
  oven.Write("audio/" + name + ".ogg", EncodeOgg(master.samples, master.channels, master.rate));
}

}  // namespace bawl::art
