// Text that is shaped once and can then be measured and laid out at any size. Lines break at new lines, after spaces
// and hyphens, and inside a word only when it is wider than the box.
#pragma once

#include "engine/text/font.h"
#include "engine/text/rich_text.h"

namespace bawl {

class Paragraph {
 public:
  struct PlacedGlyph {
    Font::GlyphId id;
    Vec2 pen;
    float size;
    TextLook look;
  };

  Paragraph() = default;
  Paragraph(const Font& font, const RichText& text);

  // What it covers when wrapped to `width`, which may be kInfinity.
  Vec2 Measure(float fontSize, float width) const;
  // The largest size within the limits at which it fits `box` with no word cut in two, or else the smallest.
  float BestFit(Vec2 box, float minSize, float maxSize, bool wrap) const;
  // `alignment` runs from (0, 0), the bottom left of the box, to (1, 1).
  std::vector<PlacedGlyph> Place(float fontSize, const Rect& box, Vec2 alignment, bool wrap) const;

 private:
  struct Glyph {
    Font::ShapedGlyph shape;
    char32_t character;
    TextLook look;

    float Advance() const { return shape.advance * look.scale; }
  };

  // Lengths are in ems.
  struct Line {
    size_t begin = 0, end = 0;
    float width = 0;
    float scale = 1;  // Of its tallest glyph.
    bool cutsWord = false;
  };

  std::vector<Line> Break(float width) const;
  Line LineOf(size_t begin, size_t end) const;
  static Vec2 SizeOf(const std::vector<Line>& lines);

  std::vector<Glyph> glyphs_;
};

}  // namespace bawl
