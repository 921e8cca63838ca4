// Measures the baked sound files, as the game will decode them.
#include <gmock/gmock.h>

#include <complex>
#include <map>
#include <numeric>
#include <regex>
#include <set>

#include "app/sound/sound_bank.h"
#include "art/sound/mastering.h"
#include "platform/files.h"
#include "platform/ogg_file.h"
#include "platform/paths.h"

namespace bawl::art {
namespace {

namespace fs = std::filesystem;

// Some tests read the game's source text, found from the scripts folder that the build passes in.
const fs::path kSources = fs::path(BAWLKINS_PLAY_SCRIPTS) / "../../src";

fs::path FileOf(SoundClip clip) { return platform::Paths::DefaultAssets() / clip.Path(); }

// Reads 16-bit samples in blocks until a read returns 0, and scales them to the range from -1 to
// just under 1, so 16384 becomes 0.5. Throws if the file does not open.
Sound Decode(const fs::path& file) {
  platform::OggFile ogg(file);
  if (!ogg) throw std::runtime_error("cannot read " + file.string());
  Sound sound{ogg.Channels(), ogg.SampleRate()};
  std::int16_t block[4096];
  while (const size_t count = ogg.Read(block)) {
    for (size_t i = 0; i < count; ++i) sound.samples.push_back(block[i] / 32768.f);
  }
  return sound;
}

// The first group of each match in a source file.
std::set<std::string> NamesIn(const fs::path& file, const std::regex& pattern) {
  const std::string text = platform::ReadFile(file).value();
  std::set<std::string> names;
  // A file that never mentions SoundBank gives no names, so similar words elsewhere do not count.
  if (text.find("SoundBank") == std::string::npos) return names;
  for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match) {
    names.insert((*match)[1]);
  }
  return names;
}

TEST(RecordingsTest, EveryClipOfTheBankIsRecorded) {
  const auto names = NamesIn(kSources / "app/sound/sound_bank.h", std::regex(R"re(\{"(\w+)"\})re"));
  // If the pattern stopped matching, the loop below would check nothing and still pass.
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) EXPECT_TRUE(fs::exists(FileOf({name}))) << name;
}

// A line without a recording is simply not spoken, so nothing else would notice.
TEST(RecordingsTest, EveryLineThatTheGameSpeaksIsRecordedInEveryLanguage) {
  const std::regex line(R"(\b(voice[A-Z]\w+))");
  const auto known = NamesIn(kSources / "app/sound/voice_lines.h", line);
  std::set<std::string> spoken;
  for (const fs::path& file : fs::recursive_directory_iterator(kSources)) {
    // Headers are left out, because declaring a line there does not mean that it is spoken.
    if (file.extension() == ".cpp") spoken.merge(NamesIn(file, line));
  }
  // The pattern also catches other identifiers that start with voice and a capital, so only names
  // found in voice_lines.h stay.
  std::erase_if(spoken, [&](const std::string& name) { return !known.contains(name); });
  ASSERT_FALSE(spoken.empty());
  for (const std::string& name : spoken) {
    for (const char* language : {"de", "en", "es", "fr", "it"}) {
      EXPECT_TRUE(fs::exists(FileOf({name, language}))) << name << " is not in art/sound/voices/" << language << ".txt";
    }
  }
}

TEST(RecordingsTest, ClipsAreCleanDistinctAndInBalance) {
  // One decibel below full scale is 10 to the power of -1/20, or 0.891.
  constexpr float kMinusOneDecibel = 0.891f, kClick = 0.03f;
  std::set<std::string> contents;
  std::set<float> music, voices;
  for (const fs::path& file : fs::recursive_directory_iterator(platform::Paths::DefaultAssets() / "audio")) {
    if (file.extension() != ".ogg") continue;
    SCOPED_TRACE(file);
    const Sound sound = Decode(file);
    // The set holds the whole bytes of each file, and an insert that fails means that another clip
    // has the same ones.
    EXPECT_TRUE(contents.insert(platform::ReadFile(file).value()).second) << "a copy of another clip";
    EXPECT_LT(sound.Peak(), kMinusOneDecibel);
    // The average has to be near zero, or the recording sits off centre. Starting from 0.0 makes
    // the sum run in double.
    EXPECT_NEAR(std::reduce(sound.samples.begin(), sound.samples.end(), 0.0) / sound.samples.size(), 0, 0.001);
    // A clip that starts or ends far from zero jumps from or to silence, which is heard as a
    // click.
    EXPECT_NEAR(sound.samples.front(), 0, kClick);
    EXPECT_NEAR(sound.samples.back(), 0, kClick);

    const float loudness = Loudness(sound);
    EXPECT_GT(loudness, -40);
    if (file.stem().string().ends_with("Song")) music.insert(loudness);
    if (file.stem().string().starts_with("voice")) voices.insert(loudness);
  }
  ASSERT_FALSE(music.empty() || voices.empty());
  // The sets are sorted, so begin is the quietest and rbegin the loudest. If music runs from -20
  // to -18.5 it passes, and every voice must then be above -16.5.
  EXPECT_LT(*music.rbegin() - *music.begin(), 2);
  // Most music then plays at half volume, 6 dB lower again.
  EXPECT_GT(*voices.begin(), *music.rbegin() + 2);
}

TEST(RecordingsTest, LoopsAreLongAndHaveNoGapAtTheJoin) {
  using Bank = SoundBank;
  // Each clip comes with the least number of seconds it must last.
  const std::pair<SoundClip, float> loops[] = {{Bank::mainThemeSong, 30},          {Bank::cakeMiniGameSong, 30},
                                               {Bank::makeUpMiniGameSong, 30},     {Bank::CardsMiniGameSong, 30},
                                               {Bank::VeterinaryMiniGameSong, 30}, {Bank::DresserSong, 30},
                                               {Bank::tropicalThemeSong, 30},      {Bank::endPartyMiniGameSong, 30},
                                               {Bank::speakerPetSong, 8},          {Bank::shower, 2},
                                               {Bank::wateringCanLoop, 2},         {Bank::blizzardAmbient, 2}};
  for (const auto& [clip, shortest] : loops) {
    SCOPED_TRACE(clip.name);
    const Sound loop = Decode(FileOf(clip));
    EXPECT_GE(loop.Seconds(), shortest);
    const size_t edge = loop.SamplesIn(0.05);
    for (const auto from : {loop.samples.begin(), loop.samples.end() - edge}) {
      // The first and last 0.05 seconds must each reach a hundredth of the loop's peak. A loop
      // that peaks at 0.8 needs 0.008 at both ends, or the join is heard as a pause.
      EXPECT_GT((Sound{.samples = {from, from + edge}}.Peak()), loop.Peak() / 100);
    }
  }
}

TEST(RecordingsTest, ThePianoIsInTune) {
  // Semitones above the A of 440 Hz. With 3 the C lies at 440 * 2^(3/12), about 523 Hz, and with
  // 12 the A lies at 880.
  const std::map<std::string, int> semitonesFromA = {{"noteC", 3},  {"noteD", 5},  {"noteE", 7},  {"noteF", 8},
                                                     {"noteG", 10}, {"noteA", 12}, {"noteB", 14}, {"noteCmajor", 15}};
  for (const auto& [name, semitones] : semitonesFromA) {
    const Sound note = Decode(FileOf({name}));
    // Measures how much of one frequency the note holds, at the given number of cents from its
    // proper pitch.
    const auto strength = [&](int cents) {
      const double hertz = 440 * std::exp2((semitones + cents / 100.0) / 12);
      const std::complex<double> turn = std::polar(1.0, 2 * std::numbers::pi * hertz / note.rate);
      std::complex<double> sum;
      // Turning the sum by one sample's angle before each addition works out a single term of a
      // Fourier transform. Samples that swing at this frequency add up, while others cancel out.
      for (float sample : note.samples) sum = sum * turn + static_cast<double>(sample);
      return std::abs(sum);
    };
    // Tries every whole cent from -110 to 110, a little over a semitone each way, and the
    // strongest must lie within 8 of the proper pitch.
    EXPECT_NEAR(std::ranges::max(std::views::iota(-110, 111), {}, strength), 0, 8) << name;
  }
}

}  // namespace
}  // namespace bawl::art
