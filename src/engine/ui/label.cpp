/*
 * Turns a string into glyphs in two cached steps and paints them as textured quads. Store drops
 * both caches when the text changes; paragraph() shapes it again on demand, and Paint places the
 * glyphs again when the rectangle or format differs from the last time.
 */
#include "engine/ui/label.h"

#include "engine/engine.h"
#include "engine/render/draw_list.h"
#include "engine/resources/resources.h"
#include "engine/text/localization.h"

namespace bawl {
namespace {

constexpr float kOutlineDrop = 0.06f;  // In ems.
constexpr float kItalicSlant = 0.2f;

}  // namespace

void Label::SetTerm(std::string_view term) { SetText(engine().localization().Translate(term)); }

void Label::SetFont(const std::string& folder) {
  font_ = resources().Load<Font>(folder);
  Invalidate();
}

void Label::Store(std::string text, bool rich) {
  // Setting the same text again costs no shaping or layout, so callers may do it every frame.
  if (text == text_ && rich == rich_) return;
  text_ = std::move(text);
  rich_ = rich;
  Invalidate();
}

void Label::Invalidate() {
  paragraph_.reset();
  placedFor_.reset();
  rect().RequestLayout();
}

const Paragraph& Label::paragraph() {
  // The default font is loaded on first use, unless SetFont came before. With no font the
  // paragraph is an empty one.
  if (!font_) font_ = resources().Load<Font>("fonts");
  if (!paragraph_) {
    paragraph_ = font_ ? Paragraph(*font_, rich_ ? RichText::Parse(text_) : RichText::Plain(text_)) : Paragraph();
  }
  return *paragraph_;
}

Vec2 Label::Measure(float width) { return paragraph().Measure(format.fontSize, format.wrap ? width : kInfinity); }

float Label::FittedSize() {
  if (!format.bestFit) return format.fontSize;
  return paragraph().BestFit(rect().size(), format.minFontSize, format.fontSize, format.wrap);
}

bool Label::Fits() {
  const Vec2 covered = paragraph().Measure(FittedSize(), format.wrap ? rect().size().x : kInfinity);
  // One unit of tolerance, so that rounding does not count as spilling out.
  return glm::all(glm::lessThanEqual(covered, rect().size() + 1.0f));
}

void Label::Paint(const Brush& brush) {
  if (const std::pair wanted(rect().rect(), format); placedFor_ != wanted) {
    glyphs_ = paragraph().Place(FittedSize(), rect().rect(), format.alignment, format.wrap);
    placedFor_ = wanted;
  }
  if (outlineColor.a > 0) {
    // Each layer is painted for the whole text before the next, so no glyph's outline covers its
    // neighbour's fill.
    PaintLayer(brush, Font::Layer::Outline, kOutlineDrop);
    PaintLayer(brush, Font::Layer::Outline, 0);
  }
  PaintLayer(brush, Font::Layer::Fill, 0);
}

void Label::PaintLayer(const Brush& brush, Font::Layer layer, float drop) {
  static constexpr std::array<uint16_t, 6> kQuad{0, 1, 2, 0, 2, 3};
  for (const Paragraph::PlacedGlyph& glyph : glyphs_) {
    // Asks for the size in pixels, so a 48-unit glyph at half a pixel per unit uses a 24-pixel
    // picture.
    const Font::Picture& picture = font_->PictureOf(glyph.id, glyph.size * brush.pixelsPerUnit, layer);
    if (!picture.texture) continue;

    // A colour from a tag replaces the label's own, but the label's alpha still fades it.
    Color tint = layer == Font::Layer::Outline ? outlineColor : glyph.look.color.value_or(Color(Vec3(color), 1));
    tint.a *= color.a * brush.alpha;
    // Outlines overlap one another, so they must fade faster than the fill to seem to fade with it.
    if (layer == Font::Layer::Outline) tint.a *= tint.a;

    const auto corner = [&](Vec2 point) {
      Vec2 offset = glm::mix(picture.box.min, picture.box.max, point) - Vec2(0, drop);
      // Shifts each corner by its height over the baseline: 0.5 em up moves it 0.1 em right.
      if (format.italic || glyph.look.italic) offset.x += offset.y * kItalicSlant;
      return DrawVertex{{glyph.pen + offset * glyph.size, 0}, glm::mix(picture.uv.min, picture.uv.max, point), tint};
    };
    brush.list.SetTexture(picture.texture);
    brush.list.AddTriangles(std::array{corner(kBottomLeft), corner(kTopLeft), corner(kTopRight), corner(kBottomRight)},
                            kQuad);
  }
}

}  // namespace bawl
