// A film as text. It is read line by line, and // begins a comment:
//
//   shot 4                           the next four seconds; the stage stays as the last shot left it
//     0   camera cuts 0 1 -6  0 1 0  a cue: its time in the shot, who it is for, a verb and what the verb needs
//     0.5 Pimbra walks 1 0 0  1.5
//
// film_set.cpp lists the verbs. The music is the score of the same name, if there is one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace bawl::art {

struct Cue {
  int line = 0;
  float time = 0;  // From the start of the film.
  std::string subject, verb;
  std::vector<std::string> words;

  // These throw when the cue has too few words, or not that kind.
  const std::string& Word(size_t index) const;
  float Number(size_t index) const;
  Vec3 Point(size_t index) const { return {Number(index), Number(index + 1), Number(index + 2)}; }
  float NumberOr(size_t index, float otherwise) const { return index < words.size() ? Number(index) : otherwise; }
};

struct ShotList {
  std::vector<Cue> cues;  // In order of time.
  float seconds = 0;
};

// Throws at the first mistake, naming its line.
ShotList ParseShotList(std::string_view text);

}  // namespace bawl::art
