/*
 * Checks how marked-up text is parsed, broken into lines, fitted into a box and turned into
 * glyphs, and how UTF-8 is decoded and changes case. The paragraph tests measure at size 40 and
 * take their widths from the font itself, so they hold for whatever typeface is loaded.
 */
#include "engine/text/paragraph.h"

#include "engine/engine.h"
#include "engine/resources/resources.h"
#include "engine/text/utf8.h"
#include "tests/support/engine_test.h"

namespace bawl {
namespace {

class ParagraphTest : public EngineTest {
 protected:
  Paragraph Shape(std::string_view markup) { return {*font, RichText::Parse(markup)}; }
  // Counts lines by dividing the height at this width by the height of a single line.
  int Lines(std::string_view markup, float width) {
    return std::lround(Shape(markup).Measure(40, width).y / Shape("x").Measure(40, kInfinity).y);
  }
  float Width(std::string_view markup) { return Shape(markup).Measure(40, kInfinity).x; }

  std::shared_ptr<Font> font = engine().resources().Load<Font>("fonts");
};

TEST_F(ParagraphTest, LinesBreakBetweenWordsAndOnlyThenInsideThem) {
  EXPECT_EQ(Lines("one two", Width("one two")), 1);
  EXPECT_EQ(Lines("one two three", Width("one two")), 2);
  EXPECT_EQ(Lines("make-up", Width("make-")), 2);
  // The tag and the newline each end a line, which leaves an empty one between a and b.
  EXPECT_EQ(Lines("a<br>\nb", kInfinity), 3);
  EXPECT_EQ(Lines("oooooo", Width("oo")), 3);
  // A line takes at least one character, even where none fits.
  EXPECT_EQ(Lines("abc", 1), 3);
}

TEST_F(ParagraphTest, BestFitShrinksALongWordRatherThanCutIt) {
  const Vec2 box(Width("Datenschutzerklärung") / 2, 500);
  // Cut in two, the word would fit at size 40, as the box is high enough; whole, it needs half
  // that size.
  EXPECT_NEAR(Shape("Datenschutzerklärung").BestFit(box, 10, 40, true), 20, 1);
  EXPECT_EQ(Shape("Hallo").BestFit(box, 10, 40, true), 40);
}

TEST_F(ParagraphTest, ACharacterThatTheTypefaceLacksComesFromTheFallback) {
  const auto glyphs = font->Shape(U"aЖ");
  ASSERT_EQ(glyphs.size(), 2u);
  EXPECT_NE(glyphs[0].id.face, glyphs[1].id.face);
  // Index 0 is the glyph that a typeface shows for characters it lacks.
  EXPECT_NE(glyphs[1].id.index, 0u);
  EXPECT_GT(font->PictureOf(glyphs[1].id, 40, Font::Layer::Outline).box.Size().x,
            font->PictureOf(glyphs[1].id, 40, Font::Layer::Fill).box.Size().x);
}

TEST(RichTextTest, TagsNestAndAnythingElseIsText) {
  // A lone <, a colour that cannot be read and a closing tag with nothing to close stay in the
  // text.
  const RichText text = RichText::Parse("<color=#FF0000>a<size=50%>b</size></color>c<3 <color=#x></i>");
  EXPECT_EQ(utf8::Encode(text.characters), "abc<3 <color=#x></i>");
  EXPECT_EQ(text.looks[1].color, Color(1, 0, 0, 1));
  EXPECT_EQ(text.looks[1].scale, 0.5f);
  EXPECT_FALSE(text.looks[2].color);
}

TEST(Utf8Test, SurvivesBrokenInputAndChangesTheCaseOfAccents) {
  EXPECT_EQ(utf8::Encode(utf8::Decode("aé€😀")), "aé€😀");
  // A stray continuation byte becomes one replacement character, and so does a sequence cut short
  // after two of its three bytes.
  EXPECT_EQ(utf8::Decode("\x80z\xE2\x82"), U"\uFFFDz\uFFFD");
  // The signs ÷ and × lie among the accented letters, at the same distance as a letter's two
  // cases, yet must stay as they are.
  EXPECT_EQ(utf8::ToUpper("cœur ñ÷1"), "CŒUR Ñ÷1");
  EXPECT_EQ(utf8::ToLower("ÄPFEL×"), "äpfel×");
}

}  // namespace
}  // namespace bawl
