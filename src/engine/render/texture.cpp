/*
 * Holds a picture as file bytes, as pixels, or as both, and decodes the bytes when pixels are
 * asked for. SetPixel and Write fetch the pixels before changing them; MarkChanged then drops the
 * bytes, which no longer describe the picture. The changed rows gather in one range until
 * TakeChangedRows empties it.
 */
#include "engine/render/texture.h"

#include <stdexcept>
#include <utility>

#include "engine/resources/resources.h"
#include "engine/routine/background_work.h"

namespace bawl {

Texture::Texture(Image image) : size_(image.size()), image_(std::move(image)) {}

std::shared_ptr<Texture> Texture::Load(Resources& resources, const std::string& path) {
  auto texture = FromFile(resources.Read(path));
  if (!texture) throw std::runtime_error(path + " is not a picture");
  return texture;
}

std::shared_ptr<Texture> Texture::FromFile(std::string file) {
  const std::optional<IVec2> size = Image::Measure(file);
  if (!size) return nullptr;
  auto texture = std::make_shared<Texture>(Image());
  texture->size_ = *size;
  texture->file_ = std::move(file);
  return texture;
}

const Image& Texture::image() const {
  // Taking the result leaves decoding_ invalid, so a later decoding, after the pixels are
  // released, starts from file_ again.
  if (image_.empty() && !file_.empty()) {
    // A file that is damaged beyond its header shows as nothing.
    std::optional<Image> decoded = decoding_.valid() ? decoding_.get() : Image::Decode(file_);
    image_ = decoded ? std::move(*decoded) : Image(size_.x, size_.y);
  }
  return image_;
}

void Texture::DecodeAhead() const {
  if (!image_.empty() || file_.empty() || decoding_.valid() || !deviceCopy_.expired()) return;
  // The thread gets its own copy of the bytes, since file_ may be cleared while it runs.
  decoding_ = InBackground([file = file_] { return Image::Decode(file); });
}

bool Texture::IsDecoded() const {
  return !image_.empty() || file_.empty() ||
         (decoding_.valid() && decoding_.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
}

void Texture::SetImage(Image image) {
  // Letting go of a future from std::async waits for its work, so this may block while a decoding
  // runs.
  decoding_ = {};
  size_ = image.size();
  image_ = std::move(image);
  // The old range is dropped because it may reach beyond the new image's height.
  changedRows_ = {0, 0};
  MarkChanged(0, size_.y);
}

Color Texture::GetPixel(int x, int y) const {
  if (image().empty()) return Color(0);
  return ToColor(image_.At(std::clamp(x, 0, size_.x - 1), std::clamp(y, 0, size_.y - 1)));
}

void Texture::SetPixel(int x, int y, Color color) {
  if (!image().Contains(x, y)) return;
  image_.At(x, y) = ToPixel(color);
  MarkChanged(y, y + 1);
}

void Texture::Write(int x, int y, const Image& patch) {
  if (image().empty()) return;
  image_.Paste(x, y, patch);
  // A patch 8 rows high at y = -3 marks rows 0 to 5, the end not included.
  MarkChanged(std::clamp(y, 0, size_.y), std::clamp(y + patch.height(), 0, size_.y));
}

IVec2 Texture::TakeChangedRows() const { return std::exchange(changedRows_, IVec2(0)); }

void Texture::ReleasePixels(std::weak_ptr<const void> copy) const {
  deviceCopy_ = std::move(copy);
  // Pixels that were written to stay, as they have no file to come back from.
  if (!file_.empty()) image_ = Image();
}

void Texture::MarkChanged(int firstRow, int endRow) {
  file_.clear();
  // An empty range is replaced, not widened: joining {0, 0} with row 10 would mark rows 0 to 10.
  if (changedRows_.x == changedRows_.y) changedRows_ = {firstRow, endRow};
  changedRows_ = {std::min(changedRows_.x, firstRow), std::max(changedRows_.y, endRow)};
}

}  // namespace bawl
