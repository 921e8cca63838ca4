// An image that shaders can read. Its pixels may be read and written at any time; changes reach the screen with the
// next frame. One that comes from a file is not decoded until its pixels are needed.
#pragma once

#include <future>
#include <optional>
#include <string>

#include "engine/render/gpu_resource.h"
#include "engine/render/image.h"

namespace bawl {

class Resources;

class Texture : public GpuResource {
 public:
  explicit Texture(Image image);

  static std::shared_ptr<Texture> Load(Resources& resources, const std::string& path);
  // From the bytes of a PNG or JPEG file; empty when they are neither.
  static std::shared_ptr<Texture> FromFile(std::string file);

  int width() const { return size_.x; }
  int height() const { return size_.y; }
  IVec2 size() const { return size_; }

  const Image& image() const;
  // Begins to decode the file on another thread, for a picture that will be shown soon. image() then takes the result,
  // waiting for it if need be.
  void DecodeAhead() const;
  // Whether image() would return without decoding, or waiting for a decoding to end.
  bool IsDecoded() const;
  void SetImage(Image image);
  // Coordinates outside the texture read as its nearest edge, and are not written.
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color color);
  // Overwrites an area with `patch`, its bottom left corner at (x, y).
  void Write(int x, int y, const Image& patch);

  // These two are read when the texture is first drawn.
  bool repeats = false;
  bool mipmaps = false;

  // For the device: the rows changed since the last call, as first and one past the last.
  IVec2 TakeChangedRows() const;
  // For the device, once it has its copy: frees pixels that can be decoded again. `copy` lives as long as the device's
  // copy does, and until it goes, a decoding ahead of the picture's turn skips the texture, since the device would
  // never ask for the pixels.
  void ReleasePixels(std::weak_ptr<const void> copy) const;

 private:
  void MarkChanged(int firstRow, int endRow);

  IVec2 size_;
  std::string file_;  // Empty unless it still says what the pixels are.
  mutable Image image_;
  mutable std::future<std::optional<Image>> decoding_;
  mutable IVec2 changedRows_{0};
  mutable std::weak_ptr<const void> deviceCopy_;
};

}  // namespace bawl
