/*
 * Reads one font file with FreeType for drawing and with HarfBuzz for shaping. Shape turns text
 * into glyph numbers and positions in ems, and Rasterize draws such a number at a pixel size. Both
 * libraries read the bytes of file_ in place, so it must stay unchanged for as long as the handles
 * are used. Rasterize is const but sets the size and the stroker in the shared handles, so calls
 * on one Typeface must not overlap.
 */
#include "engine/text/typeface.h"

#include <ft2build.h>
#include <hb.h>

#include <stdexcept>

#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

namespace bawl {
namespace {

template <auto Free>
struct Freer {
  // Makes a C release function part of the pointer's type, so no function pointer has to be stored
  // beside each handle.
  void operator()(auto* object) const { Free(object); }
};
template <class T, auto Free>
using Owned = std::unique_ptr<T, Freer<Free>>;
using OwnedGlyph = Owned<FT_GlyphRec, FT_Done_Glyph>;

// FreeType measures outlines in 64ths of a pixel.
constexpr float kSubpixels = 64;

// The glyph in `slot` as a bitmap: filled, or only traced by `stroker`. Empty if FreeType cannot draw it.
OwnedGlyph Render(FT_GlyphSlot slot, FT_Stroker stroker) {
  // This is a copy, so the slot keeps its outline and can be rendered a second time.
  FT_Glyph glyph = nullptr;
  if (FT_Get_Glyph(slot, &glyph) != 0) return {};
  const bool failed = (stroker && FT_Glyph_Stroke(&glyph, stroker, true) != 0) ||
                      FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) != 0;
  // A step that succeeds frees its input and puts the new glyph in its place; one that fails
  // leaves the old glyph. Either way the pointer must be released, so it is owned before the
  // result is judged.
  OwnedGlyph owned(glyph);
  return failed ? nullptr : std::move(owned);
}

const FT_BitmapGlyphRec& AsBitmap(const OwnedGlyph& glyph) { return *reinterpret_cast<FT_BitmapGlyph>(glyph.get()); }

void AddCoverage(Typeface::Bitmap& target, const FT_BitmapGlyphRec& source) {
  for (int row = 0; row < static_cast<int>(source.bitmap.rows); ++row) {
    for (int column = 0; column < static_cast<int>(source.bitmap.width); ++column) {
      // FreeType's rows run down from top, while the image's y runs up from its corner. With a top
      // of 10, row 0 lies at y = 9.
      const IVec2 at = IVec2(source.left + column, source.top - 1 - row) - target.corner;
      if (!target.image.Contains(at.x, at.y)) continue;
      uint8_t& alpha = target.image.At(at.x, at.y).a;
      // The sum is capped, so 200 and 100 give 255 and do not wrap to 44.
      alpha = static_cast<uint8_t>(std::min(255, alpha + source.bitmap.buffer[row * source.bitmap.pitch + column]));
    }
  }
}

}  // namespace

// Members are destroyed from last to first, so the stroker and face go before the library they
// belong to. That order must be kept.
struct Typeface::Handles {
  Owned<FT_LibraryRec_, FT_Done_FreeType> library;
  Owned<FT_FaceRec, FT_Done_Face> face;
  Owned<FT_StrokerRec_, FT_Stroker_Done> stroker;
  Owned<hb_font_t, hb_font_destroy> shaper;
};

Typeface::Typeface(std::string file) : file_(std::move(file)), handles_(std::make_unique<Handles>()) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType does not start");
  // Each handle is owned as soon as it exists, so a throw further down still releases it.
  handles_->library.reset(library);

  FT_Face face = nullptr;
  const auto* bytes = reinterpret_cast<const FT_Byte*>(file_.data());
  if (FT_New_Memory_Face(library, bytes, static_cast<FT_Long>(file_.size()), 0, &face) != 0) {
    throw std::runtime_error("not a font");
  }
  handles_->face.reset(face);

  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(library, &stroker) != 0) throw std::bad_alloc();
  handles_->stroker.reset(stroker);

  // The blob refers to the bytes without copying them. Blob and face are counted by HarfBuzz, so
  // these two local holds may end while the shaper keeps its own.
  const Owned<hb_blob_t, hb_blob_destroy> blob(
      hb_blob_create(file_.data(), static_cast<unsigned>(file_.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
  const Owned<hb_face_t, hb_face_destroy> shapingFace(hb_face_create(blob.get(), 0));
  // No scale is set, so positions come out in the font's own units.
  handles_->shaper.reset(hb_font_create(shapingFace.get()));
}

Typeface::~Typeface() = default;

bool Typeface::Has(char32_t character) const { return FT_Get_Char_Index(handles_->face.get(), character) != 0; }

std::vector<Typeface::ShapedGlyph> Typeface::Shape(std::u32string_view text) const {
  const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
  const std::vector<uint32_t> characters(text.begin(), text.end());
  // The clusters that HarfBuzz adds here are indices into text, which lets each glyph be traced
  // back to its character.
  hb_buffer_add_utf32(buffer.get(), characters.data(), static_cast<int>(characters.size()), 0, -1);
  hb_buffer_guess_segment_properties(buffer.get());
  // Early readers know letters one by one, so "fi" stays two of them.
  const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
  hb_shape(handles_->shaper.get(), buffer.get(), &noLigatures, 1);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  const float em = handles_->face->units_per_EM;
  std::vector<ShapedGlyph> glyphs;
  for (unsigned i = 0; i < count; ++i) {
    const Vec2 offset(positions[i].x_offset, positions[i].y_offset);
    // After shaping, codepoint holds a glyph number and no longer a character. An advance of 500
    // in a font of 1000 units per em becomes 0.5.
    glyphs.push_back({infos[i].codepoint, infos[i].cluster, offset / em, positions[i].x_advance / em});
  }
  return glyphs;
}

Typeface::Bitmap Typeface::Rasterize(uint32_t glyph, int pixelsPerEm, float spread) const {
  FT_Face face = handles_->face.get();
  FT_Set_Pixel_Sizes(face, 0, pixelsPerEm);
  // Unhinted outlines keep their proportions at every size, and refusing embedded bitmaps leaves
  // an outline for the stroker to trace.
  if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
  // A blank, such as a space, has no points and gives an empty bitmap.
  if (face->glyph->outline.n_points == 0) return {};

  // The radius in 64ths of a pixel: a spread of 0.12 at 100 pixels per em is 12 pixels, or 768.
  FT_Stroker_Set(handles_->stroker.get(), std::lround(spread * pixelsPerEm * kSubpixels), FT_STROKER_LINECAP_ROUND,
                 FT_STROKER_LINEJOIN_ROUND, 0);
  const OwnedGlyph edge = Render(face->glyph, handles_->stroker.get());
  const OwnedGlyph fill = Render(face->glyph, nullptr);
  if (!edge || !fill) return {};

  // A clear pixel all round lets the edge fade out when it is filtered.
  const FT_BitmapGlyphRec& outer = AsBitmap(edge);
  const IVec2 size(outer.bitmap.width, outer.bitmap.rows);
  // An edge of 10 by 12 pixels gets an image of 12 by 14, with its corner moved out by one to
  // match. The clear pixels are white, so filtering does not darken the rim.
  Bitmap bitmap{Image(size.x + 2, size.y + 2, Color(1, 1, 1, 0)), IVec2(outer.left, outer.top - size.y) - 1};
  // The stroke covers only a band along the contour, so the fill is added to close the middle.
  AddCoverage(bitmap, outer);
  AddCoverage(bitmap, AsBitmap(fill));
  return bitmap;
}

}  // namespace bawl
