// The game's lettering: a rounded typeface, thickened, and a plainer one for the characters it lacks. Glyphs are drawn
// into shared textures when first needed, in a few steps of size.
#pragma once

#include <array>
#include <map>
#include <tuple>

#include "engine/text/typeface.h"

namespace bawl {

class Resources;
class Texture;

class Font {
 public:
  struct GlyphId {
    uint32_t face, index;
    auto operator<=>(const GlyphId&) const = default;
  };

  struct ShapedGlyph {
    GlyphId id;
    size_t character;
    Vec2 offset;
    float advance;
  };

  // An outline is a fatter glyph painted behind the fill.
  enum class Layer { Fill, Outline };

  struct Picture {
    const Texture* texture = nullptr;  // None for a blank.
    Rect box{};                        // In ems from the pen.
    Rect uv{};
  };

  Font(std::string mainFile, std::string fallbackFile);
  ~Font();
  // `folder` holds main.ttf and fallback.ttf.
  static std::shared_ptr<Font> Load(Resources& resources, const std::string& folder);

  // Lengths are in ems.
  std::vector<ShapedGlyph> Shape(std::u32string_view text) const;
  // Sharp when an em covers `pixelsPerEm` on screen. It lasts as long as the font.
  const Picture& PictureOf(GlyphId glyph, float pixelsPerEm, Layer layer);

 private:
  Picture Store(const Typeface::Bitmap& bitmap, int pixelsPerEm);

  std::array<Typeface, 2> faces_;
  std::map<std::tuple<GlyphId, int, Layer>, Picture> pictures_;
  std::vector<std::unique_ptr<Texture>> pages_;
  IVec2 next_{0};  // Where the next glyph goes on the last page.
  int rowTop_ = 0;
};

}  // namespace bawl
