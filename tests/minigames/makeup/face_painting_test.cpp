// The pixel work of face painting: how a sticker pixel and the layer under it are chosen between, how a mask is laid
// over the face, and where a stamp lands.
#include <gtest/gtest.h>

#include "engine/render/texture.h"
#include "minigames/makeup/face_painting.h"

namespace bawl::face_paint {
namespace {

const Color kPainted{0.2f, 0.6f, 0.4f, 1}, kEmpty{0};

TEST(FacePaintingTest, AnOpaqueEnoughStickerPixelWinsAndAFaintOneOnlyWhereItIsBrighter) {
  const Color bright{0.9f, 0.1f, 0.1f, 0.1f}, dim{0.05f, 0.05f, 0.05f, 0.05f};
  const struct {
    Color sticker, layer;
    float alpha;
    Color kept;
  } cases[] = {
      {dim, kPainted, 0.11f, dim},       // Opaque enough, even over paint and darker.
      {bright, kPainted, 0.1f, bright},  // Exactly 0.1 is faint, but brighter than the paint.
      {dim, kPainted, 0.1f, kPainted},   // Faint and darker: the paint stays.
      {bright, kEmpty, 0.05f, kEmpty},   // A faint pixel leaves an empty spot empty.
      {dim, kEmpty, 0.5f, dim},          // An opaque one fills it.
  };
  for (const auto& [sticker, layer, alpha, kept] : cases) {
    EXPECT_EQ(ColorMax(sticker, layer, alpha), kept) << "alpha " << alpha;
  }
}

TEST(FacePaintingTest, AMaskIsLaidOverTheBaseByItsAlphaOnAllFourChannels) {
  Image base(3, 1, Color(0.2f, 0.4f, 0.6f, 0.8f)), mask(3, 1);
  mask.At(0, 0) = ToPixel({1, 1, 1, 0});
  mask.At(1, 0) = ToPixel({0.1f, 0.3f, 0.5f, 1});
  mask.At(2, 0) = ToPixel({0, 0, 0, 128 / 255.0f});
  Image out;
  Merge(base, mask, out);
  ASSERT_EQ(out.size(), base.size());
  EXPECT_EQ(out.At(0, 0), base.At(0, 0));
  EXPECT_EQ(out.At(1, 0), mask.At(1, 0));
  // Half way on every channel, its alpha too.
  const Pixel half = out.At(2, 0);
  EXPECT_NEAR(half.r, base.At(0, 0).r / 2, 1);
  EXPECT_NEAR(half.a, (base.At(0, 0).a + 128) / 2, 1);
}

TEST(FacePaintingTest, AStickerIsStampedInPlaceAtItsOwnSizeCentredOnTheHitAndClippedAtTheEdge) {
  EXPECT_EQ(StampCorner({512, 512}, {100, 60}, {0.5f, 0.5f}), IVec2(206, 226));

  Texture layer(Image(64, 64));
  Image sticker(8, 8, Color(1, 0, 0, 1));
  sticker.At(0, 0) = ToPixel({0, 0, 1, 0.05f});  // Faint, over an empty spot.
  const Texture* const before = &layer;
  Stamp(layer, sticker, {0.5f, 0.5f});
  EXPECT_EQ(&layer, before);
  EXPECT_EQ(layer.image().At(28, 28), Pixel(0));
  EXPECT_EQ(layer.image().At(35, 35), ToPixel({1, 0, 0, 1}));
  EXPECT_EQ(layer.image().At(36, 36), Pixel(0));

  // Over the corner only a quarter lands, and nothing is written outside.
  Stamp(layer, sticker, {0, 0});
  EXPECT_EQ(layer.image().At(3, 3), ToPixel({1, 0, 0, 1}));
  EXPECT_EQ(layer.image().At(4, 4), Pixel(0));
  EXPECT_EQ(layer.size(), IVec2(64, 64));
}

}  // namespace
}  // namespace bawl::face_paint
