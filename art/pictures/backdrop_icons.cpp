// The dresser's icon of each photo backdrop: the middle of the picture, small and with round corners.
#include "art/pictures/atlas.h"
#include "engine/render/image.h"

namespace bawl::art {
namespace {

constexpr int kShrink = 5;
constexpr float kAspect = 4.0f / 3;
constexpr float kCornerRadius = 28;

Image IconOf(const Image& backdrop) {
  // The width follows from the height: a backdrop 720 high is cropped to the middle 960 by 720.
  const IVec2 size(backdrop.height() * kAspect, backdrop.height());
  Image icon = backdrop.Cropped((backdrop.size() - size) / 2, size).Shrunk(kShrink);
  const Vec2 half = Vec2(icon.size()) / 2.0f;
  for (int y = 0; y < icon.height(); ++y) {
    for (int x = 0; x < icon.width(); ++x) {
      // How far the pixel's centre lies past the centre of the nearest corner's circle, with 0 on
      // an axis where it does not. At the middle of a straight edge the length is 27.5, so alpha
      // stays 255; it fades to 0 between 27.5 and 28.5, which smooths the curve.
      const Vec2 intoCorner = glm::max(glm::abs(Vec2(x, y) + 0.5f - half) - (half - kCornerRadius), 0.0f);
      icon.At(x, y).a = static_cast<uint8_t>(255 * Clamp01(kCornerRadius + 0.5f - glm::length(intoCorner)));
    }
  }
  return icon;
}

void BakeIcons(Oven& oven) {
  for (const std::string& asset : oven.ingredients()) {
    const std::string name = std::filesystem::path(asset).stem().string() + "Icon.png";
    oven.Write("sprites/backdrop_icons/" + name, IconOf(Image::Decode(oven.ReadAsset(asset)).value()).EncodePng());
  }
}

const Recipes kRecipes([](Cookbook& book) {
  book.Add({.name = "sprites/backdrop_icons/all", .after = {"sprites/backdrops/"}, .run = BakeIcons});
  AddAtlas(book, "backdrop_icons");
});

}  // namespace
}  // namespace bawl::art
