/*
 * Speaks a text with espeak-ng and returns it as a sound. The library has one global state, so
 * Speak holds a lock while it sets the voice and synthesizes. Meanwhile espeak-ng passes batches
 * of samples to Collect, which appends them to the sound given as user data.
 */
#include "art/sound/speech.h"

#include <espeak-ng/speak_lib.h>

#include <mutex>
#include <stdexcept>

namespace bawl::art {
namespace {

constexpr const char* kVariant = "+f5";   // Breathy, and without the rasp of the other high voices.
constexpr int kWordsPerMinute = 150;      // Slow enough for a child of three.
constexpr int kPitch = 68, kMelody = 80;  // Out of 100.
constexpr int kVolume = 60;               // Leaves headroom: the synthesizer clips.
constexpr double kHarshness = 5500;       // Hertz.

int Collect(short* samples, int count, espeak_EVENT* events) {
  Sound& sound = *static_cast<Sound*>(events->user_data);
  for (int i = 0; i < count; ++i) sound.samples.push_back(samples[i] / 32768.f);
  // Zero tells espeak-ng to go on.
  return 0;
}

}  // namespace

Sound Speak(const std::string& language, const std::string& text) {
  static std::mutex turn;
  const std::scoped_lock lock(turn);
  // Runs once, on the first call, and gives the sample rate or a negative error that later calls
  // see too.
  static const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
  if (rate <= 0 || espeak_SetVoiceByName((language + kVariant).c_str()) != EE_OK) {
    throw std::runtime_error("espeak-ng has no voice for " + language);
  }
  espeak_SetSynthCallback(Collect);
  espeak_SetParameter(espeakRATE, kWordsPerMinute, 0);
  espeak_SetParameter(espeakPITCH, kPitch, 0);
  espeak_SetParameter(espeakRANGE, kMelody, 0);
  espeak_SetParameter(espeakVOLUME, kVolume, 0);

  Sound sound{.rate = rate};
  // Synchronous output delivers all samples before this returns, so a pointer to a local sound is
  // enough. The size includes the closing null.
  if (espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8 | espeakENDPAUSE, nullptr,
                   &sound) != EE_OK) {
    throw std::runtime_error("espeak-ng cannot say " + text);
  }
  return sound.Filtered(Filter({.low = 1}, kHarshness, rate)).Trimmed().After(0.02f);
}

}  // namespace bawl::art
