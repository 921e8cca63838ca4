/*
 * Turns the text of a score into timed notes. ParseScore strips comments and hands each line to a
 * Reader, which gathers the settings, the chords and the bars of each part as plain words. Finish
 * makes notes of them once all lines are read, so a tempo or chord line also governs parts written
 * above it. A word's place in its bar gives its time; the word itself, with the chord of the
 * moment where needed, gives its keys.
 */
#include "art/sound/score.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

#include "art/sound/instruments.h"

namespace bawl::art {
namespace {

constexpr int kOctave = 12;
// Players lean on the first beat of a bar and pass lightly between beats.
constexpr int kDownbeatVelocity = 96, kBeatVelocity = 86, kOffbeatVelocity = 74;

using Bar = std::vector<std::string>;

[[noreturn]] void Reject(const std::string& word) { throw std::runtime_error("a score cannot say \"" + word + "\""); }

// Empty pieces are dropped, so repeated spaces count as one and a blank text gives no pieces.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::istringstream stream(text);
  for (std::string piece; std::getline(stream, piece, separator);) {
    if (!piece.empty()) pieces.push_back(piece);
  }
  return pieces;
}

// Blank bars are skipped, so a bar line at either end of a line adds nothing: "| C | Am |" is two
// bars. A silent bar must therefore hold a rest.
void AppendBars(std::vector<Bar>& bars, const std::string& line) {
  for (const std::string& text : Split(line, '|')) {
    if (Bar bar = Split(text, ' '); !bar.empty()) bars.push_back(std::move(bar));
  }
}

// The semitones above C of a word's letter and accidental, and the rest of the word.
std::pair<int, std::string> ReadPitch(const std::string& word) {
  // A letter's position in this string is its semitone, with the spaces standing for the black
  // keys: e is at 4, f at 5 and b at 11.
  const size_t letter = std::string_view("c d ef g a b").find(static_cast<char>(std::tolower(word[0])));
  if (letter == std::string_view::npos) Reject(word);
  // A word of one letter is fine here, because a string's element just past the end reads as a
  // null character. "bb3" gives 11 - 1 = 10 and leaves "3".
  const int accidental = (word[1] == '#') - (word[1] == 'b');
  return {static_cast<int>(letter) + accidental, word.substr(accidental ? 2 : 1)};
}

int KeyOf(const std::string& word) {
  const auto [pitch, octave] = ReadPitch(word);
  if (octave.size() != 1 || !std::isdigit(octave[0])) Reject(word);
  // MIDI counts octaves from -1, hence the added one: c4 is 0 + 12 * 5 = 60.
  return pitch + kOctave * (octave[0] - '0' + 1);
}

// The keys that a degree, or *, means under this chord.
std::vector<int> ChordKeys(const std::string& word, const std::string& chord, int lowest) {
  static const std::map<std::string, std::vector<int>> kKinds = {
      {"", {0, 4, 7}}, {"m", {0, 3, 7}}, {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}};
  const auto [root, kind] = ReadPitch(chord);
  if (!kKinds.contains(kind)) Reject(chord);
  std::vector<int> tones = kKinds.at(kind);
  // Finds the pitch's one key from `lowest` to `lowest` + 11. The second remainder is for negative
  // differences: with lowest 55, pitch 0 gives -7, then 5, and so key 60.
  const auto place = [lowest](int pitch) { return lowest + ((pitch - lowest) % kOctave + kOctave) % kOctave; };

  if (word == "*") {
    // Keeping every chord within one octave makes each voice move by small steps.
    for (int& tone : tones) tone = place(root + tone);
    return tones;
  }
  // The third and the fifth come from the chord, so 3 is three semitones up in a minor chord and
  // four in a major one. A seventh is reached only through *.
  const std::map<std::string, int> degrees = {
      {"1", 0}, {"3", tones[1]}, {"5", tones[2]}, {"8", kOctave}, {"10", kOctave + tones[1]}};
  const bool below = word.ends_with(',');
  const auto degree = degrees.find(word.substr(0, word.size() - below));
  if (degree == degrees.end()) Reject(word);
  // The comma counts as 1 in the arithmetic: "5," under C from c2 is 36 + 7 - 12 = 31. Only the
  // root is kept within the octave above `lowest`.
  return {place(root) + degree->second - below * kOctave};
}

// Gathers the lines of one score. Nothing is timed or looked up in the chords before Finish,
// because the settings and the length are not final until then.
class Reader {
 public:
  void ReadLine(const std::string& line) {
    const std::vector<std::string> words = Split(line, ' ');
    if (words.empty()) return;
    const std::map<std::string, double*> numbers = {{"tempo", &tempo_}, {"beats", &beats_}, {"swing", &swing_}};
    if (numbers.contains(words[0]) && words.size() == 2) {
      *numbers.at(words[0]) = std::stod(words[1]);
    } else if (words[0] == "loop") {
      loops_ = true;
    } else if (words[0] == "chords") {
      // Passes on the text after the keyword whole, since AppendBars must find the bar lines in
      // it.
      AppendBars(chords_, line.substr(line.find(words[0]) + words[0].size()));
    } else if (words[0] == "part" && words.size() % 2 == 0) {
      BeginPart(words);
    } else if (!staves_.empty()) {
      // A line that matches no keyword belongs to the latest part, so bars before the first part
      // are rejected.
      AppendBars(staves_.back().bars, line);
    } else {
      Reject(words[0]);
    }
  }

  Score Finish() const {
    // The length in bars is that of the longest part or of the chords. With 8 bars, a part of 4
    // plays twice, and one of 3 is refused.
    size_t length = chords_.size();
    for (const Staff& staff : staves_) length = std::max(length, staff.bars.size());
    Score score{{}, SecondsAt(length * beats_), loops_};
    for (const Staff& staff : staves_) {
      // A part that does not fit has nearly always lost or gained a bar line.
      if (staff.bars.empty() || length % staff.bars.size() != 0) {
        throw std::runtime_error("the " + staff.instrument + "'s bars do not fill the score evenly");
      }
      score.parts.push_back(staff.part);
      score.parts.back().notes = NotesOf(staff, length);
    }
    return score;
  }

 private:
  // A part as it is written.
  struct Staff {
    std::string instrument;
    Score::Part part;
    int lowest = KeyOf("g3");
    std::vector<Bar> bars{};
  };

  void BeginPart(const std::vector<std::string>& words) {
    // Options follow the name in pairs, which is why ReadLine asks for an even number of words.
    Staff staff{words[1], {.program = ProgramOf(words[1])}};
    for (size_t i = 2; i < words.size(); i += 2) {
      if (words[i] == "level") {
        staff.part.level = std::stoi(words[i + 1]);
      } else if (words[i] == "pan") {
        staff.part.pan = std::stoi(words[i + 1]);
      } else if (words[i] == "from") {
        staff.lowest = KeyOf(words[i + 1]);
      } else {
        Reject(words[i]);
      }
    }
    staves_.push_back(std::move(staff));
  }

  double SecondsAt(double beat) const {
    // Whole beats stay in place and the middle of a beat is delayed the most. With a swing of 0.2
    // at tempo 120, beat 1.5 sounds at 1.6 beats, or 0.8 s instead of 0.75.
    const double within = beat - std::floor(beat);
    return (beat + swing_ * std::min(within, 1 - within)) * 60 / tempo_;
  }

  // `share` is how far through the bar the word stands.
  std::vector<int> KeysOf(const std::string& word, const Staff& staff, size_t bar, double share) const {
    // Drums come first, because the names of strokes begin with letters and would be read as
    // notes.
    if (staff.part.program == kDrums) return {StrokeOf(word)};
    if (std::isalpha(word[0])) return {KeyOf(word)};
    if (chords_.empty()) Reject(word);
    const Bar& chords = chords_[bar % chords_.size()];
    // The share is below 1, so the index stays within the bar: under "F G7" the first half takes F
    // and the second G7.
    return ChordKeys(word, chords[static_cast<size_t>(share * chords.size())], staff.lowest);
  }

  std::vector<Score::Note> NotesOf(const Staff& staff, size_t length) const {
    std::vector<Score::Note> notes;
    // Where the notes of the latest word begin; a hold lengthens all of them. It is kept from bar
    // to bar, so a hold can tie over a bar line. A rest moves it to the end of the list, and a
    // hold after a rest lengthens nothing.
    size_t firstHeld = 0;
    for (size_t bar = 0; bar < length; ++bar) {
      const Bar& words = staff.bars[bar % staff.bars.size()];
      const double steps = static_cast<double>(words.size());
      for (size_t i = 0; i < words.size(); ++i) {
        // Multiplying before dividing keeps whole beats exact, which the comparison with floor
        // below relies on: in 6 words over 3 beats, word 2 stands at exactly 1.
        const double beat = beats_ * i / steps;
        const double start = SecondsAt(bar * beats_ + beat), end = SecondsAt((bar + (i + 1) / steps) * beats_);
        if (words[i] == "-") {
          for (size_t held = firstHeld; held < notes.size(); ++held) notes[held].end = end;
          continue;
        }
        firstHeld = notes.size();
        if (words[i] == ".") continue;
        const int velocity = i == 0 ? kDownbeatVelocity : beat == std::floor(beat) ? kBeatVelocity : kOffbeatVelocity;
        for (const std::string& word : Split(words[i], '+')) {
          for (int key : KeysOf(word, staff, bar, i / steps)) notes.push_back({start, end, key, velocity});
        }
      }
    }
    return notes;
  }

  double tempo_ = 120, beats_ = 4, swing_ = 0;
  bool loops_ = false;
  std::vector<Bar> chords_;
  std::vector<Staff> staves_;
};

}  // namespace

Score ParseScore(std::string_view text) {
  Reader reader;
  for (const std::string& line : Split(std::string(text), '\n')) reader.ReadLine(line.substr(0, line.find("//")));
  return reader.Finish();
}

}  // namespace bawl::art
