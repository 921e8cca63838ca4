/*
 * Feeds short score texts to ParseScore and compares the notes it returns, or the exception it
 * throws, with literal values.
 */
#include "art/sound/score.h"

#include <gmock/gmock.h>

namespace bawl::art {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

TEST(ScoreTest, WordsShareTheirBarAndHoldsCrossBarLines) {
  // At tempo 60 a beat lasts one second, so the four words of bar one take a beat each and the
  // eight of bar two half a beat. Swing 0.5 moves a4 from 4.5 to 4.75, and the held chord ends
  // there too.
  const Score score = ParseScore("tempo 60\nswing 0.5\npart flute // the tune\n c4 . f#4+bb4 - | - a4 . . . . . .");
  EXPECT_EQ(score.seconds, 8);
  EXPECT_THAT(score.parts[0].notes, ElementsAre(FieldsAre(0, 1, 60, 96), FieldsAre(2, 4.75, 66, 86),
                                                FieldsAre(2, 4.75, 70, 86), FieldsAre(4.75, 5, 69, 74)));
}

TEST(ScoreTest, AnAccompanimentRepeatsAndFollowsTheChords) {
  const Score score = ParseScore("chords Am | C G7\npart guitar from c3\n 3 5, 1 *");
  std::vector<int> keys;
  for (const Score::Note& note : score.parts[0].notes) keys.push_back(note.key);
  // Under G7 the star gives 55, 59, 50 and 53, the chord folded into the octave from c3, which is
  // 48.
  EXPECT_THAT(keys, ElementsAre(60, 52, 57, 57, 48, 52, 52, 43, 55, 55, 59, 50, 53));
}

TEST(ScoreTest, MistakesAreRefused) {
  for (const char* text : {"c4", "part kazoo\nc4", "part flute\nh4", "part flute\nc", "part flute\n1", "part flute",
                           "chords Cx\npart flute\n1", "chords C | F | G\npart flute\nc4 | d4"}) {
    EXPECT_THROW(ParseScore(text), std::runtime_error) << text;
  }
}

}  // namespace
}  // namespace bawl::art
