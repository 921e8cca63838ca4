// The two ways of painting the doll's face, as pixel work: a mask blended over the clean face, and a sticker stamped
// into the layer of stickers. Both write into a texture that already exists, so that an afternoon of painting holds no
// more memory than the first stroke did.
#pragma once

#include "engine/math.h"
#include "engine/render/image.h"

namespace bawl {
class Texture;
}  // namespace bawl

namespace bawl::face_paint {

// Which of a premultiplied sticker pixel `a` and the layer's pixel `b` a stamp keeps. `alpha` is the sticker pixel's
// own alpha: an opaque enough sticker pixel always wins, a faint one only where it is brighter than what is there.
Color ColorMax(Color a, Color b, float alpha);

// Lays `mask` over `base` by the mask's alpha, on all four channels, into `out`, which takes the base's size. A mask
// of another size is read at the nearest pixel; with no base the mask is laid over nothing.
void Merge(const Image& base, const Image& mask, Image& out);

// Where a sticker of `stickerSize` pixels centred on the texture coordinate `uv` begins on a layer of `layerSize`.
IVec2 StampCorner(IVec2 layerSize, IVec2 stickerSize, Vec2 uv);

// Stamps `sticker` into `layer` in place, centred on `uv`, at the sticker's own pixel size. What would fall outside
// the layer is left out.
void Stamp(Texture& layer, const Image& sticker, Vec2 uv);

}  // namespace bawl::face_paint
