// One font file: HarfBuzz turns characters into placed glyphs, and FreeType turns glyphs into pixels. Lengths are in
// ems unless a name says pixels.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/image.h"

namespace bawl {

class Typeface {
 public:
  struct ShapedGlyph {
    uint32_t id;
    size_t character;  // Where in the text it comes from.
    Vec2 offset;
    float advance;
  };

  // White, with the glyph in its alpha.
  struct Bitmap {
    Image image;
    IVec2 corner{0};  // Its bottom left, in pixels from the pen.
  };

  // Throws if `file` does not hold a font.
  explicit Typeface(std::string file);
  ~Typeface();

  bool Has(char32_t character) const;
  std::vector<ShapedGlyph> Shape(std::u32string_view text) const;
  // The glyph, grown by `spread` on every side with rounded corners.
  Bitmap Rasterize(uint32_t glyph, int pixelsPerEm, float spread) const;

 private:
  struct Handles;
  std::string file_;
  std::unique_ptr<Handles> handles_;
};

}  // namespace bawl
