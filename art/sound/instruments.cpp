/*
 * Turns the names of instruments and drum strokes into numbers, through two fixed tables that are
 * each built at their first lookup.
 */
#include "art/sound/instruments.h"

#include <map>
#include <stdexcept>

namespace bawl::art {
namespace {

// An unknown name throws an error that quotes it, so a misspelling cannot pass as another
// instrument. Upper and lower case count.
int Find(const std::map<std::string, int>& table, const std::string& name) {
  if (!table.contains(name)) throw std::runtime_error("the orchestra has no \"" + name + "\"");
  return table.at(name);
}

}  // namespace

int ProgramOf(const std::string& instrument) {
  // The numbers count from 0, as General MIDI programs are sent, so the trumpet is 56 and not 57.
  static const std::map<std::string, int> kPrograms = {
      {"piano", 0},       {"electricPiano", 4}, {"celesta", 8},    {"glockenspiel", 9}, {"musicBox", 10},
      {"vibraphone", 11}, {"marimba", 12},      {"xylophone", 13}, {"accordion", 21},   {"guitar", 24},
      {"bass", 32},       {"electricBass", 33}, {"pizzicato", 45}, {"harp", 46},        {"strings", 48},
      {"choir", 52},      {"trumpet", 56},      {"tuba", 58},      {"horn", 60},        {"oboe", 68},
      {"bassoon", 70},    {"clarinet", 71},     {"flute", 73},     {"ocarina", 79},     {"kalimba", 108},
      {"steelDrum", 114}, {"applause", 126},    {"drums", kDrums}};
  return Find(kPrograms, instrument);
}

int StrokeOf(const std::string& stroke) {
  // These are keys of the drum kit, not programs: 60 is a horn in the other table and a bongo
  // here.
  static const std::map<std::string, int> kStrokes = {
      {"kick", 36},  {"rim", 37},   {"clap", 39},     {"hat", 42},    {"tambourine", 54},
      {"bongo", 60}, {"conga", 63}, {"lowConga", 64}, {"shaker", 70}, {"claves", 75},
      {"tick", 76},  {"tock", 77},  {"triangle", 81}};
  return Find(kStrokes, stroke);
}

}  // namespace bawl::art
