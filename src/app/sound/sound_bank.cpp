/*
 * Turns the named lines and lists into clips that can be played. The engine given to Attach
 * supplies the random numbers, the device language and the asset lookup, so Attach must come
 * first.
 */
#include "app/sound/sound_bank.h"

#include "core/run_state.h"
#include "engine/engine.h"
#include "engine/resources/resources.h"
#include "platform/device.h"

namespace bawl {
namespace {

constexpr std::string_view kSpokenLanguages[] = {"de", "en", "es", "fr", "it"};

// Shared by the static methods below.
Service<Engine> engine;
RunState<int> lastRandomClip{-1};
RunState<int> lastRandomCoolClip{-1};

// A negative index means that no line was picked yet. After that it steps and wraps: with three
// lines, 2 gives (2 + 1) % 3 = 0.
SoundClip NextInTurn(std::span<const SoundBank::LocalizeAudioClip> lines, int& last) {
  const int count = static_cast<int>(lines.size());
  last = last < 0 ? engine->random().Range(0, count) : (last + 1) % count;
  return lines[last].GetClip();
}

}  // namespace

SoundClip VoiceLines::LocalizeAudioClip::GetClip() const {
  const auto spoken = std::ranges::find(kSpokenLanguages, engine->platform().device.LanguageCode());
  // The language is taken from the static table and not from the device's answer, because the clip
  // keeps only a view of it.
  for (std::string_view language : {spoken != std::end(kSpokenLanguages) ? *spoken : "en", std::string_view("en")}) {
    const SoundClip clip{name, language};
    if (engine->resources().Exists(clip.Path())) return clip;
  }
  return {};
}

void SoundBank::Attach(Engine& running) { engine.Attach(running); }

SoundClip SoundBank::GetRandom(std::span<const SoundClip> audioList) { return engine->random().Pick(audioList); }

SoundClip SoundBank::GetRandomNiceClip() {
  static constexpr LocalizeAudioClip kLines[] = {voiceVeryGood, voiceWowAmazing, voiceNice,  voiceNice2,
                                                 voiceNice3,    voiceNice4,      voiceNice5, voiceCongratulations};
  return NextInTurn(kLines, lastRandomClip);
}

SoundClip SoundBank::GetRandomCoolClip() {
  static constexpr LocalizeAudioClip kLines[] = {voiceVeryGood, voiceWowAmazing, voiceCongratulations};
  return NextInTurn(kLines, lastRandomCoolClip);
}

}  // namespace bawl
