/*
 * Blends a mask over a base image and stamps stickers into a texture, pixel by pixel on the CPU.
 * Stamp gets its place from StampCorner, clips it to the layer and lets ColorMax choose between
 * the new pixel and the old one.
 */
#include "minigames/makeup/face_painting.h"

#include "engine/render/texture.h"

namespace bawl::face_paint {
namespace {

constexpr float kOpaqueEnough = 0.1f;
constexpr float kEmpty = 1e-10f;

float Brightest(Color color) { return std::max({color.r, color.g, color.b}); }

}  // namespace

Color ColorMax(Color a, Color b, float alpha) {
  if (alpha > kOpaqueEnough) return a;
  // Over an empty layer pixel a faint sticker pixel is dropped, so soft edges leave no fringe
  // there.
  if (glm::dot(b, b) < kEmpty) return Color(0);
  return Brightest(a) > Brightest(b) ? a : b;
}

void Merge(const Image& base, const Image& mask, Image& out) {
  const IVec2 size = base.empty() ? mask.size() : base.size();
  if (out.size() != size) out = Image(size.x, size.y);
  if (mask.empty()) return;
  for (int y = 0; y < size.y; ++y) {
    // Nearest row by integer division: with 512 rows out and a mask of 256, row 301 reads mask row
    // 150.
    const int maskY = y * mask.height() / size.y;
    for (int x = 0; x < size.x; ++x) {
      const Color b = base.empty() ? Color(0) : ToColor(base.At(x, y));
      const Color m = ToColor(mask.At(x * mask.width() / size.x, maskY));
      out.At(x, y) = ToPixel(b + (m - b) * Clamp01(m.a));
    }
  }
}

IVec2 StampCorner(IVec2 layerSize, IVec2 stickerSize, Vec2 uv) {
  // Truncated toward zero, as a cast does.
  return {static_cast<int>(uv.x * layerSize.x - stickerSize.x * 0.5f),
          static_cast<int>(uv.y * layerSize.y - stickerSize.y * 0.5f)};
}

void Stamp(Texture& layer, const Image& sticker, Vec2 uv) {
  const IVec2 corner = StampCorner(layer.size(), sticker.size(), uv);
  // A corner at -20 starts at layer column 0, which reads sticker column 20.
  const IVec2 from = glm::max(corner, IVec2(0));
  const IVec2 to = glm::min(corner + sticker.size(), layer.size());
  if (to.x <= from.x || to.y <= from.y) return;

  // Pixel by pixel into the layer itself: a stamp makes nothing that it would then have to free.
  for (int y = from.y; y < to.y; ++y) {
    for (int x = from.x; x < to.x; ++x) {
      const Color s = ToColor(sticker.At(x - corner.x, y - corner.y));
      const float t = Clamp01(s.a);
      // The alpha is scaled along with the colour: white at alpha 0.5 becomes 0.5 in colour and
      // 0.25 in alpha, so ColorMax is given the unscaled 0.5 separately.
      const Color premultiplied(Vec3(s) * t, s.a * t);
      layer.SetPixel(x, y, ColorMax(premultiplied, layer.GetPixel(x, y), s.a));
    }
  }
}

}  // namespace bawl::face_paint
