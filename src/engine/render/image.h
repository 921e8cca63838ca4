// A picture in memory: eight bits each of red, green, blue and straight (not premultiplied) alpha. Like the screen,
// it starts at the bottom left.
#pragma once

#include <cstdint>
#include <glm/gtc/type_precision.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace bawl {

using Pixel = glm::u8vec4;

inline Pixel ToPixel(Color color) { return Pixel(glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f); }
inline Color ToColor(Pixel pixel) { return Color(pixel) / 255.0f; }

class Image {
 public:
  Image() = default;
  Image(int width, int height, Color fill = Color(0));

  // Reads the bytes of a PNG or JPEG file. Empty when they are neither, or when the picture is absurdly large.
  static std::optional<Image> Decode(std::string_view file);
  // The size that Decode would give, without the work of decoding.
  static std::optional<IVec2> Measure(std::string_view file);
  std::string EncodePng() const;
  std::string EncodeJpeg(int quality = 75) const;

  int width() const { return size_.x; }
  int height() const { return size_.y; }
  IVec2 size() const { return size_; }
  bool empty() const { return pixels_.empty(); }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < size_.x && y < size_.y; }

  // The pixel must lie inside the image.
  Pixel& At(int x, int y) { return pixels_[static_cast<size_t>(y) * size_.x + x]; }
  const Pixel& At(int x, int y) const { return pixels_[static_cast<size_t>(y) * size_.x + x]; }
  // Row by row, from the bottom.
  std::span<Pixel> pixels() { return pixels_; }
  std::span<const Pixel> pixels() const { return pixels_; }

  // Overwrites pixels with `source`, its bottom left corner at (x, y). What falls outside is left out.
  void Paste(int x, int y, const Image& source);
  // The given area; what lies outside this image is transparent.
  Image Cropped(IVec2 corner, IVec2 size) const;
  // `factor` times smaller, each pixel the mean of those it replaces, weighted by their alpha.
  Image Shrunk(int factor) const;
  // Turns the picture upside down, to and from the row order of files and video frames.
  void FlipRows();

 private:
  IVec2 size_{0};
  std::vector<Pixel> pixels_;
};

}  // namespace bawl
