/*
 * Renders an SVG file to an image with librsvg and Cairo. RenderSvg has WithDefs join the drawing
 * and its shared definitions into one text, draws that at the size PixelSize finds, and has
 * ToImage convert Cairo's pixels. SvgInputs names the files that WithDefs reads, so a job that
 * lists them as its inputs declares just what the rendering uses.
 */
#include "art/pictures/svg.h"

#include <librsvg/rsvg.h>

#include <cstring>
#include <stdexcept>

namespace bawl::art {
namespace {

constexpr const char* kSharedDefs = "art/sprites/defs.svg";

// Frees an object of a C library with that library's function.
template <auto Free, class T>
auto Own(T* object) {
  // The lambda's type is the deleter; having no state, it needs no argument beside the pointer.
  return std::unique_ptr<T, decltype([](T* owned) { Free(owned); })>(object);
}

// The file's text with the contents of its defs added at the end, where their ids cannot hide its own.
std::string WithDefs(const Oven& oven, const std::string& file) {
  std::string text = oven.ReadSource(file);
  if (text.rfind("</svg>") == std::string::npos) throw std::runtime_error(file + ": no closing </svg>");
  for (const std::string& input : SvgInputs(oven.root(), file)) {
    if (input == file) continue;
    const std::string defs = oven.ReadSource(input);
    // The contents start after the first '>', so a defs file must open with its svg tag, with no
    // XML declaration or comment before it.
    const size_t begin = defs.find('>') + 1;
    text.insert(text.rfind("</svg>"), defs.substr(begin, defs.rfind("</svg>") - begin));
  }
  return text;
}

IVec2 PixelSize(RsvgHandle* handle) {
  double width = 0, height = 0;
  if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height))
    return {std::lround(width), std::lround(height)};
  // Without a width and height in fixed units, the viewBox gives the size. If that is missing too,
  // the box stays zero and RenderSvg throws.
  RsvgRectangle box{};
  rsvg_handle_get_intrinsic_dimensions(handle, nullptr, nullptr, nullptr, nullptr, nullptr, &box);
  return {std::lround(box.width), std::lround(box.height)};
}

// Cairo's pixels are premultiplied words, top row first.
Image ToImage(cairo_surface_t* surface, IVec2 size) {
  // Cairo may hold back drawing until a flush, so this must precede reading the data.
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  Image image(size.x, size.y);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      uint32_t word = 0;
      std::memcpy(&word, data + y * stride + x * 4, sizeof word);
      const uint32_t alpha = word >> 24;
      if (alpha == 0) continue;
      // Undoes the premultiplying, rounded: 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128.
      // Alpha 0 was skipped above, as it would divide by zero.
      const auto channel = [&](int shift) { return std::min(255u, ((word >> shift & 255) * 255 + alpha / 2) / alpha); };
      // Row 0 of an Image is the bottom one, hence the flip.
      image.At(x, size.y - 1 - y) = Pixel(channel(16), channel(8), channel(0), alpha);
    }
  }
  return image;
}

}  // namespace

std::vector<std::string> SvgInputs(const std::filesystem::path& root, const std::string& file) {
  std::vector<std::string> inputs{file};
  const std::string folderDefs = std::filesystem::path(file).replace_filename("defs.svg").string();
  if (std::filesystem::exists(root / folderDefs)) inputs.push_back(folderDefs);
  inputs.emplace_back(kSharedDefs);
  return inputs;
}

Image RenderSvg(const Oven& oven, const std::string& file) {
  const std::string text = WithDefs(oven, file);
  GError* error = nullptr;
  // Takes ownership of the error and frees it once the message is copied, so it may be called only
  // once, after a call that has set the error.
  const auto failure = [&] { return std::runtime_error(file + ": " + Own<g_error_free>(error)->message); };

  const auto handle =
      Own<g_object_unref>(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
  if (!handle) throw failure();
  const IVec2 size = PixelSize(handle.get());
  if (size.x <= 0 || size.y <= 0) throw std::runtime_error(file + ": it needs a viewBox, or a width and a height");

  const auto surface = Own<cairo_surface_destroy>(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.x, size.y));
  const auto cairo = Own<cairo_destroy>(cairo_create(surface.get()));
  const RsvgRectangle viewport{0, 0, static_cast<double>(size.x), static_cast<double>(size.y)};
  if (!rsvg_handle_render_document(handle.get(), cairo.get(), &viewport, &error)) throw failure();
  return ToImage(surface.get(), size);
}

}  // namespace bawl::art
