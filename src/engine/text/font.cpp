/*
 * Shapes text with two typefaces and keeps the drawn glyphs on shared texture pages. Shape chooses
 * a face for each run of characters, and PictureOf draws a glyph at a stepped size on first use
 * and remembers it. Store fills the last page row by row, with next_ and rowTop_ describing that
 * page alone.
 */
#include "engine/text/font.h"

#include "engine/render/texture.h"
#include "engine/resources/resources.h"

namespace bawl {
namespace {

constexpr int kPageSize = 1024;
constexpr std::array kSizeSteps{14, 18, 22, 27, 33, 41, 51, 64, 80, 100, 128, 160};

// In ems. The fallback is bold enough as it is.
constexpr std::array kThickening{0.02f, 0.002f};
constexpr float kOutlineWidth = 0.1f;
constexpr float kLetterSpacing = 0.02f;

int SizeStep(float pixelsPerEm) {
  // Takes the first step that is not smaller: 23.7 is cut to 23 and gets 27, and anything above
  // 160 gets 160. The cap keeps huge values within the range of int.
  const auto step = std::ranges::lower_bound(kSizeSteps, static_cast<int>(std::min(pixelsPerEm, 1000.0f)));
  return step == kSizeSteps.end() ? kSizeSteps.back() : *step;
}

}  // namespace

Font::Font(std::string mainFile, std::string fallbackFile)
    : faces_{Typeface(std::move(mainFile)), Typeface(std::move(fallbackFile))} {}

Font::~Font() = default;

std::shared_ptr<Font> Font::Load(Resources& resources, const std::string& folder) {
  return std::make_shared<Font>(resources.Read(folder + "/main.ttf"), resources.Read(folder + "/fallback.ttf"));
}

std::vector<Font::ShapedGlyph> Font::Shape(std::u32string_view text) const {
  // A character that neither face has stays with the main one.
  const auto faceOf = [&](char32_t c) -> uint32_t { return !faces_[0].Has(c) && faces_[1].Has(c); };
  std::vector<ShapedGlyph> glyphs;
  for (size_t begin = 0, end = 0; begin < text.size(); begin = end) {
    const uint32_t face = faceOf(text[begin]);
    while (end < text.size() && faceOf(text[end]) == face) ++end;
    for (const auto& glyph : faces_[face].Shape(text.substr(begin, end - begin))) {
      // A glyph that does not move the pen gets no spacing either, so a combining mark stays with
      // its letter.
      const float advance = glyph.advance > 0 ? glyph.advance + kLetterSpacing : 0;
      // The face counts characters from the start of its run; adding begin makes that an index
      // into the whole text.
      glyphs.push_back({{face, glyph.id}, begin + glyph.character, glyph.offset, advance});
    }
  }
  return glyphs;
}

const Font::Picture& Font::PictureOf(GlyphId glyph, float pixelsPerEm, Layer layer) {
  const int size = SizeStep(pixelsPerEm);
  // Entries of a map do not move, so references returned earlier stay valid as more are added.
  const auto [entry, isNew] = pictures_.try_emplace({glyph, size, layer});
  if (isNew) {
    const float spread = kThickening[glyph.face] + (layer == Layer::Outline ? kOutlineWidth : 0);
    entry->second = Store(faces_[glyph.face].Rasterize(glyph.index, size, spread), size);
  }
  return entry->second;
}

Font::Picture Font::Store(const Typeface::Bitmap& bitmap, int pixelsPerEm) {
  if (bitmap.image.empty()) return {};
  const IVec2 size = bitmap.image.size();
  // A full row ends here, and the next one begins past the tallest glyph placed on the page so
  // far.
  if (next_.x + size.x > kPageSize) next_ = {0, rowTop_};
  if (pages_.empty() || next_.y + size.y > kPageSize) {
    pages_.push_back(std::make_unique<Texture>(Image(kPageSize, kPageSize)));
    next_ = {0, 0};
    rowTop_ = 0;
  }
  const IVec2 corner = next_;
  pages_.back()->Write(corner.x, corner.y, bitmap.image);
  next_.x += size.x;
  rowTop_ = std::max(rowTop_, corner.y + size.y);

  const auto scaled = [&](IVec2 from, float unit) { return Rect{Vec2(from) / unit, Vec2(from + size) / unit}; };
  // The same pixels in two units: the box in ems from the pen, the uv as a fraction of the page,
  // where pixel 512 is 0.5.
  return {pages_.back().get(), scaled(bitmap.corner, pixelsPerEm), scaled(corner, kPageSize)};
}

}  // namespace bawl
