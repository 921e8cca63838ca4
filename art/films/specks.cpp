/*
 * Turns a cue into particle settings with two lookups. The verb picks how the specks move, and the
 * first word after it picks their shape and colours, so any motion goes with any look: "bursts
 * hearts" and "sheds hearts" both work. The two tables are built on first use and never changed; a
 * caller gets a copy. A new motion or look needs just one more entry.
 */
#include "art/films/specks.h"

#include <map>

namespace bawl::art {
namespace {

// Takes the motion by value, so that the look is written into a copy and the shared table keeps
// its entry for the next cue.
ParticleSettings Dressed(ParticleSettings motion, const std::string& speck) {
  // Must come before the looks, which copy it while they are being built. Confetti and notes share
  // it.
  static const std::vector kParty{Rgb(0xFF8FB4), Rgb(0xFFD54F), Rgb(0x86DFC4), Rgb(0x86D3FA), Rgb(0xBBA0F2)};
  static const std::map<std::string, std::pair<Speck, std::vector<Color>>> kLooks{
      {"stars", {Speck::Star, {Rgb(0xFFD54F), Rgb(0xFFF3B0)}}},
      {"sparkles", {Speck::Sparkle, {kWhite, Rgb(0xFFF3B0)}}},
      {"hearts", {Speck::Heart, {Rgb(0xFF6B9D), Rgb(0xFFA3C2)}}},
      {"confetti", {Speck::Confetti, kParty}},
      {"notes", {Speck::Note, kParty}},
      {"petals", {Speck::Petal, {Rgb(0xFFC2D8), Rgb(0xFFF0F5)}}},
      {"leaves", {Speck::Leaf, {Rgb(0x7FDB84), Rgb(0x45B57C)}}},
      {"snow", {Speck::Flake, {kWhite}}},
      {"puffs", {Speck::Puff, {kWhite}}},
      {"drops", {Speck::Drop, {Rgb(0xBFEBFF), Rgb(0x6CC8FA)}}}};
  const auto look = kLooks.find(speck);
  // A misspelt name stops the film here instead of giving a plain effect. Unlike the errors of
  // Cue, this one names the word but not the line.
  if (look == kLooks.end()) throw std::runtime_error("There are no specks called " + speck);
  std::tie(motion.speck, motion.colors) = look->second;
  return motion;
}

}  // namespace

std::optional<ParticleSettings> SpecksFor(const Cue& cue) {
  // Shape and colours are left out on purpose of each entry, since Dressed sets them. Rate times
  // lifetime tells how many specks are about at once: some 72 for "sheds" (12 × 6) and 21 for
  // "sprays" (26 × 0.8), while "bursts" throws its 16 and does not loop. In a spray, a speck sent
  // straight up at 1.5 against a gravity of 3.4 turns after 0.44 and is falling when its time is
  // up.
  static const std::map<std::string, ParticleSettings> kMotions{{"bursts",
                                                                 {.loops = false,
                                                                  .burst = 16,
                                                                  .spread = 100,
                                                                  .speed = {1.4f, 2.6f},
                                                                  .lifetime = {0.9f, 1.4f},
                                                                  .size = {0.14f, 0.26f},
                                                                  .tilt = {-30, 30},
                                                                  .spin = {-60, 60},
                                                                  .gravity = {0, -0.6f, 0},
                                                                  .drag = 2}},
                                                                {"sheds",
                                                                 {.prewarms = true,
                                                                  .rate = 12,
                                                                  .area = {6, 1, 3},
                                                                  .direction = {0.3f, -1, 0},
                                                                  .spread = 15,
                                                                  .speed = {0.6f, 0.9f},
                                                                  .lifetime = 6,
                                                                  .size = {0.09f, 0.17f},
                                                                  .tilt = {0, 360},
                                                                  .spin = {-80, 80},
                                                                  .sway = 0.15f}},
                                                                {"sprays",
                                                                 {.rate = 26,
                                                                  .spread = 32,
                                                                  .speed = {1.1f, 1.5f},
                                                                  .lifetime = 0.8f,
                                                                  .size = {0.08f, 0.13f},
                                                                  .gravity = {0, -3.4f, 0}}}};
  const auto motion = kMotions.find(cue.verb);
  // The verb is tested before any word is read. A cue for something else may have no words at all,
  // and must come back as nothing rather than throw.
  if (motion == kMotions.end()) return std::nullopt;
  // A cue with one of these verbs but no speck named throws from Word, with its line.
  return Dressed(motion->second, cue.Word(0));
}

}  // namespace bawl::art
