// Music as text. A score is read line by line, and // begins a comment:
//
//   tempo 108                   beats a minute
//   beats 3                     in a bar; 4 unless said
//   swing 0.2                   how late the off-beat comes, as a share of half a beat
//   loop                        it is to be played round and round
//   chords C | Am | F G7 | C    major, m, 7 or m7; further `chords` lines go on from there
//   part flute level 90 pan -20 an instrument of instruments.cpp; level 0 to 127, pan -64 to 63
//     e5 - g5 . | c5+e5 - - .   its bars, on as many lines as it takes
//   part bass from c2           `from` is the lowest note that a chord's root may fall on
//     1 . 5, .
//
// The words of a bar share it equally. A word is a note (c4 is middle C; f#4, bb3), several joined by +, a hold (-) or
// a rest (.). An accompaniment names degrees of the chord of the moment instead: 1 3 5 8 10, an octave lower with a
// comma, or * for the whole chord. The part `drums` names its strokes (kick, shaker). A part shorter than the longest,
// or than the chords, starts over.
#pragma once

#include <string_view>
#include <vector>

namespace bawl::art {

struct Score {
  // Times are in seconds; keys and velocities are MIDI's.
  struct Note {
    double start, end;
    int key, velocity;
  };

  struct Part {
    int program = 0;
    int level = 100;
    int pan = 0;
    std::vector<Note> notes{};
  };

  std::vector<Part> parts;
  double seconds = 0;
  bool loops = false;
};

// Throws at the first mistake, naming the word.
Score ParseScore(std::string_view text);

}  // namespace bawl::art
