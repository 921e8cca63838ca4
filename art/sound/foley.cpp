/*
 * Makes sounds from two sources: Tone adds up sines along a sliding pitch, and Hiss filters noise.
 * Both run through Generate, which asks for samples in order, so that phase, dice and filters
 * carry over from one to the next, and scales the result to a peak of 1. The other sounds mix,
 * shape or strew these, save Phrase, which has a score rendered.
 */
#include "art/sound/foley.h"

#include <fmt/format.h>

#include <random>

#include "art/sound/orchestra.h"

namespace bawl::art {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;

// The standard's distributions differ from one library to the next; its engines do not.
class Dice {
 public:
  explicit Dice(float seed) : engine_(static_cast<unsigned>(seed)) {}
  float Roll() { return static_cast<float>(engine_() / 4294967296.0); }

 private:
  std::mt19937 engine_;
};

// Slides by ratio, as the ear hears pitch: halfway from 400 to 1600 is 800. Both ends must be
// above zero.
double PitchAt(Glide glide, double progress) { return glide.from * std::pow(glide.to / glide.from, progress); }

double Swell(double progress, double attack) {
  if (progress < attack) return std::pow(std::sin(kTurn / 4 * progress / attack), 2);
  return std::pow((1 - progress) / (1 - attack), 2.5);
}

// Divides by the peak, so the sound must not be silent.
Sound Normalized(const Sound& sound) { return sound.Gain(1 / sound.Peak()); }

// `sampleAt` is asked for each sample in turn, with the share of the sound that has passed.
Sound Generate(float seconds, auto sampleAt) {
  Sound sound;
  const size_t count = sound.SamplesIn(seconds);
  for (size_t i = 0; i < count; ++i) sound.samples.push_back(sampleAt(static_cast<double>(i) / count));
  return Normalized(sound);
}

}  // namespace

Sound Tone(float seconds, Glide pitch, Timbre timbre) {
  double phase = 0;
  return Generate(seconds, [&](double progress) {
    const double swing = timbre.wobble * (1 - progress / 2) * std::sin(kTurn * timbre.wobbleRate * progress * seconds);
    // The phase is summed step by step, because the pitch changes on the way and the wave must not
    // jump.
    phase += kTurn * PitchAt(pitch, progress) * (1 + swing) / Sound::kRate;
    const double overtones = std::sin(2 * phase) * 0.6 + std::sin(3 * phase) * 0.4 + std::sin(4 * phase) * 0.2;
    return (std::sin(phase) + timbre.bright * overtones) * Swell(progress, timbre.attack);
  });
}

Sound Hiss(float seconds, Glide pitch, float sharpness) {
  // The seed comes from the arguments, so the same call gives the same noise: 4200 for 0.5 seconds
  // is seeded with 4700.
  Dice dice(pitch.from + 1000 * seconds);
  Filter band({.middle = 1}, pitch.from, Sound::kRate, sharpness);
  Filter soften({.low = 1}, 7000, Sound::kRate);
  return Generate(seconds, [&](double progress) {
    band.Tune(PitchAt(pitch, progress));
    return soften.Next(band.Next(2 * dice.Roll() - 1));
  });
}

Sound Puff(float seconds, Glide pitch, float attack, float sharpness) {
  const Sound hiss = Hiss(seconds, pitch, sharpness);
  auto sample = hiss.samples.begin();
  // Both passes have the same `seconds`, so there is one sample of hiss for each step.
  return Generate(seconds, [&](double progress) { return *sample++ * Swell(progress, attack); });
}

Sound Knock(float hertz) {
  return Normalized(Tone(0.12f, {hertz, hertz * 0.85f}) + Tone(0.05f, hertz * 2.4f).Gain(0.5f) +
                    Puff(0.03f, hertz * 4, 0.1f).Gain(0.4f));
}

Sound Chime(float hertz, float seconds) {
  // The second mode of a free metal bar.
  return Normalized(Tone(seconds, hertz, {.attack = 0.008f}) + Tone(seconds / 3, hertz * 2.76f).Gain(0.2f));
}

Sound Bubble(float hertz) { return Tone(0.08f, {hertz, hertz * 2.2f}, {.attack = 0.1f}); }

Sound Spring(float seconds, Glide pitch, float wobbleRate) {
  return Tone(seconds, pitch, {.bright = 0.6f, .wobble = 0.2f, .wobbleRate = wobbleRate});
}

Sound Scatter(int count, float seconds, Glide range, const std::function<Sound(float)>& grain) {
  Dice dice(range.from + count);
  Sound all;
  for (int i = 0; i < count; ++i) {
    // Each grain has its own slot, which keeps them spread out: of 5 in 0.4 seconds, the third
    // falls between 0.16 and 0.24. Rolling in another order would change every scatter.
    const float moment = (i + dice.Roll()) * seconds / count;
    const float strength = 0.4f + 0.6f * dice.Roll();
    all += grain(static_cast<float>(PitchAt(range, dice.Roll()))).Gain(strength).After(moment);
  }
  return Normalized(all);
}

Sound Phrase(std::string_view instrument, float seconds, std::string_view notes) {
  // With one beat to the bar, a bar of 0.4 seconds needs a tempo of 60 / 0.4 = 150.
  return Normalized(RenderScore(fmt::format("beats 1\ntempo {}\npart {}\n{}", 60 / seconds, instrument, notes)).Mono());
}

}  // namespace bawl::art
