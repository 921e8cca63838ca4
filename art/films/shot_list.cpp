/*
 * Reads a film's text into cues sorted by time, and adds up its length. ParseShotList keeps a
 * running start for the current shot, which turns times within a shot into times within the film.
 * A cue's remaining words stay text until Word or Number asks for them, so a wrong argument is
 * reported then, with the line that the cue remembers.
 */
#include "art/films/shot_list.h"

#include <fmt/format.h>

#include <iterator>
#include <sstream>

namespace bawl::art {
namespace {

// The whole word must be used up: "1.5x" yields 1.5 but stops before the end, so it is refused.
float ToNumber(const std::string& word, int line) {
  std::istringstream in(word);
  float number = 0;
  if (in >> number && in.eof()) return number;
  throw std::runtime_error(fmt::format("line {}: \"{}\" is no number", line, word));
}

}  // namespace

// Index 0 is the first word after the verb.
const std::string& Cue::Word(size_t index) const {
  if (index >= words.size()) throw std::runtime_error(fmt::format("line {}: \"{}\" needs more", line, verb));
  return words[index];
}

float Cue::Number(size_t index) const { return ToNumber(Word(index), line); }

ShotList ParseShotList(std::string_view text) {
  ShotList film;
  float shotStart = 0;
  std::istringstream lines{std::string(text)};
  int number = 1;
  for (std::string line; std::getline(lines, line); ++number) {
    std::istringstream in(line.substr(0, line.find("//")));
    const std::vector<std::string> words{std::istream_iterator<std::string>(in), {}};
    if (words.size() == 2 && words[0] == "shot") {
      // Taken before the length is added: after "shot 4", a second shot starts at 4, and its cue
      // at 0.5 gets the time 4.5.
      shotStart = film.seconds;
      film.seconds += ToNumber(words[1], number);
    } else if (words.size() >= 3) {
      const Cue cue{
          number, shotStart + ToNumber(words[0], number), words[1], words[2], {words.begin() + 3, words.end()}};
      // A cue may lie beyond the end of its shot, so appending would not keep the order.
      // upper_bound puts it after cues of the same time, which thus stay in the order of the text.
      film.cues.insert(std::ranges::upper_bound(film.cues, cue.time, {}, &Cue::time), cue);
    } else if (!words.empty()) {
      throw std::runtime_error(fmt::format("line {}: expected a shot or a cue", number));
    }
  }
  return film;
}

}  // namespace bawl::art
