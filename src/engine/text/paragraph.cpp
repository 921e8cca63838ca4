/*
 * Breaks shaped glyphs into lines, then measures them or gives each glyph its place. Breaking
 * works in ems, so callers divide widths by the font size first and multiply the results by it
 * afterwards. Measure, BestFit and Place share Break and SizeOf, so they agree on the lines for
 * the same width.
 */
#include "engine/text/paragraph.h"

namespace bawl {
namespace {

// In ems. The baseline is set so that capitals and digits sit in the middle of their line.
constexpr float kLineHeight = 1.22f;
constexpr float kBaselineDrop = 0.95f;
// Text measured at one width must not wrap at that same width through rounding.
constexpr float kSlack = 0.001f;

}  // namespace

Paragraph::Paragraph(const Font& font, const RichText& text) {
  for (const Font::ShapedGlyph& shape : font.Shape(text.characters)) {
    // The looks are read by character index, so the text must have one for each character.
    glyphs_.push_back({shape, text.characters[shape.character], text.looks[shape.character]});
  }
}

Paragraph::Line Paragraph::LineOf(size_t begin, size_t end) const {
  // An empty line counts as scale 1 to keep its height. Others start from 0, so a line of only
  // small text is lower.
  Line line{begin, end, 0, begin == end ? 1.0f : 0.0f};
  for (size_t i = begin; i < end; ++i) {
    line.width += glyphs_[i].Advance();
    line.scale = std::max(line.scale, glyphs_[i].look.scale);
  }
  return line;
}

std::vector<Paragraph::Line> Paragraph::Break(float width) const {
  std::vector<Line> lines;
  size_t begin = 0;
  size_t wordStart = 0;
  float used = 0;
  for (size_t i = 0; i < glyphs_.size(); ++i) {
    const char32_t character = glyphs_[i].character;
    if (character == '\n') {
      lines.push_back(LineOf(begin, i));
      begin = wordStart = i + 1;
      used = 0;
      continue;
    }
    used += glyphs_[i].Advance();
    // A space may hang over the edge without causing a break. Requiring i > begin leaves at least
    // one glyph on each line, so even a width of 0 makes progress.
    if (character != ' ' && used > width + kSlack && i > begin) {
      // No break point since the line began means the word itself must be cut. With glyphs one em
      // wide and a width of 5, "ab cdef" overflows at "e", goes back to "c" and leaves "ab"
      // without its space.
      const bool cutsWord = wordStart <= begin;
      const size_t next = cutsWord ? i : wordStart;
      size_t end = next;
      while (end > begin && glyphs_[end - 1].character == ' ') --end;
      lines.push_back(LineOf(begin, end));
      lines.back().cutsWord = cutsWord;
      begin = next;
      // The glyphs from the new start up to this one have already moved down, so their width
      // counts towards the new line.
      used = LineOf(begin, i + 1).width;
    }
    if (character == ' ' || character == '-') wordStart = i + 1;
  }
  // Runs for empty text too, so there is at least one line.
  lines.push_back(LineOf(begin, glyphs_.size()));
  return lines;
}

Vec2 Paragraph::SizeOf(const std::vector<Line>& lines) {
  Vec2 size{0};
  for (const Line& line : lines) size = {std::max(size.x, line.width), size.y + line.scale * kLineHeight};
  return size;
}

Vec2 Paragraph::Measure(float fontSize, float width) const { return SizeOf(Break(width / fontSize)) * fontSize; }

float Paragraph::BestFit(Vec2 box, float minSize, float maxSize, bool wrap) const {
  // Goes down in whole steps: from 40 with a minimum of 20.5 it tries 40 to 21, then answers 20.5
  // without testing it.
  for (float size = maxSize; size > minSize; size -= 1) {
    const Vec2 room = box / size;
    const std::vector<Line> lines = Break(wrap ? room.x : kInfinity);
    const bool fits = glm::all(glm::lessThanEqual(SizeOf(lines), room + kSlack));
    if (fits && std::ranges::none_of(lines, &Line::cutsWord)) return size;
  }
  return std::min(minSize, maxSize);
}

std::vector<Paragraph::PlacedGlyph> Paragraph::Place(float fontSize, const Rect& box, Vec2 alignment, bool wrap) const {
  const std::vector<Line> lines = Break(wrap ? box.Size().x / fontSize : kInfinity);
  // Y points up. With a box 100 high, text 60 high and an alignment of 0.5, the first line starts
  // 20 below the top.
  float top = box.max.y - (box.Size().y - SizeOf(lines).y * fontSize) * (1 - alignment.y);
  std::vector<PlacedGlyph> placed;
  for (const Line& line : lines) {
    Vec2 pen(box.min.x + (box.Size().x - line.width * fontSize) * alignment.x,
             top - kBaselineDrop * line.scale * fontSize);
    for (const Glyph& glyph : std::span(glyphs_).subspan(line.begin, line.end - line.begin)) {
      const float size = fontSize * glyph.look.scale;
      if (glyph.character != ' ') placed.push_back({glyph.shape.id, pen + glyph.shape.offset * size, size, glyph.look});
      // Advance already includes the look's scale, so it is multiplied by fontSize and not by
      // size.
      pen.x += glyph.Advance() * fontSize;
    }
    top -= kLineHeight * line.scale * fontSize;
  }
  return placed;
}

}  // namespace bawl
