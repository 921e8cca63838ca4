/*
 * Converts between PNG or JPEG bytes and pixels in memory, and cuts, pastes and shrinks those
 * pixels. Decoding measures the picture first, so unsuitable input is turned away before its
 * pixels are allocated. Files start with the top row and Image with the bottom one, so rows are
 * flipped after decoding and, on a copy, before encoding.
 */
#include "engine/render/image.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <cstring>
#include <memory>

namespace bawl {
namespace {

constexpr int kChannels = 4;
// Pictures also arrive from the network, where a few bytes can claim gigabytes of pixels.
constexpr int kLongestSide = 8192;

const stbi_uc* Bytes(std::string_view file) { return reinterpret_cast<const stbi_uc*>(file.data()); }

// The encoder may hand over the file in several pieces, so each is added to the end.
void Append(void* file, void* bytes, int count) {
  static_cast<std::string*>(file)->append(static_cast<const char*>(bytes), count);
}

Image TopRowFirst(Image image) {
  image.FlipRows();
  return image;
}

}  // namespace

// Negative sides count as zero. The product is taken as size_t so that it cannot overflow an int.
Image::Image(int width, int height, Color fill)
    : size_(std::max(width, 0), std::max(height, 0)), pixels_(static_cast<size_t>(size_.x) * size_.y, ToPixel(fill)) {}

std::optional<IVec2> Image::Measure(std::string_view file) {
  // stb_image knows more formats than these two, so the leading bytes are checked before it sees
  // the file.
  if (!file.starts_with("\x89PNG") && !file.starts_with("\xFF\xD8")) return std::nullopt;
  IVec2 size;
  if (!stbi_info_from_memory(Bytes(file), static_cast<int>(file.size()), &size.x, &size.y, nullptr))
    return std::nullopt;
  // At four bytes a pixel, this keeps a picture within 256 MiB.
  if (size.x > kLongestSide || size.y > kLongestSide) return std::nullopt;
  return size;
}

std::optional<Image> Image::Decode(std::string_view file) {
  std::optional<IVec2> size = Measure(file);
  if (!size) return std::nullopt;
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
      stbi_load_from_memory(Bytes(file), static_cast<int>(file.size()), &size->x, &size->y, nullptr, kChannels),
      stbi_image_free);
  if (!decoded) return std::nullopt;
  Image image(size->x, size->y);
  std::memcpy(image.pixels_.data(), decoded.get(), image.pixels().size_bytes());
  image.FlipRows();
  return image;
}

std::string Image::EncodePng() const {
  std::string file;
  if (empty()) return file;
  stbi_write_png_to_func(Append, &file, size_.x, size_.y, kChannels, TopRowFirst(*this).pixels_.data(), 0);
  return file;
}

std::string Image::EncodeJpeg(int quality) const {
  std::string file;
  if (empty()) return file;
  stbi_write_jpg_to_func(Append, &file, size_.x, size_.y, kChannels, TopRowFirst(*this).pixels_.data(), quality);
  return file;
}

// Both corners are clipped to this image. Pasting a source 5 wide at x = -2 fills columns 0 to 2
// from source columns 2 to 4.
void Image::Paste(int x, int y, const Image& source) {
  const IVec2 first = glm::max(IVec2(x, y), 0);
  const IVec2 end = glm::min(IVec2(x, y) + source.size_, size_);
  if (first.x >= end.x) return;
  for (int row = first.y; row < end.y; ++row) {
    std::copy_n(&source.At(first.x - x, row - y), end.x - first.x, &At(first.x, row));
  }
}

Image Image::Cropped(IVec2 corner, IVec2 size) const {
  Image part(size.x, size.y);
  part.Paste(-corner.x, -corner.y, *this);
  return part;
}

Image Image::Shrunk(int factor) const {
  // Pixels that do not fill a whole block at the right or top are dropped: a width of 7 shrunk by
  // 2 gives 3. The factor must be at least one.
  Image small(size_.x / factor, size_.y / factor);
  for (int y = 0; y < small.height(); ++y) {
    for (int x = 0; x < small.width(); ++x) {
      Color sum(0);
      for (int i = 0; i < factor * factor; ++i) {
        const Color color = ToColor(At(x * factor + i % factor, y * factor + i / factor));
        sum += Color(Vec3(color) * color.a, color.a);
      }
      // One opaque red pixel among three clear ones gives pure red at alpha 0.25, not a darkened
      // red. A block that is wholly clear stays at zero, which avoids dividing by its alpha.
      if (sum.a > 0) small.At(x, y) = ToPixel(Color(Vec3(sum) / sum.a, sum.a / (factor * factor)));
    }
  }
  return small;
}

void Image::FlipRows() {
  if (empty()) return;
  // The middle row of an odd height stays where it is.
  for (int y = 0; y < size_.y / 2; ++y) std::swap_ranges(&At(0, y), &At(0, y) + size_.x, &At(0, size_.y - 1 - y));
}

}  // namespace bawl
