/*
 * Keeps copies of textures and meshes in OpenGL, made when they are first bound and found again by
 * the identity of the original. Binding a texture also brings its copy up to date, but a new or
 * resized one may be put off while the number of new pixels is limited. One kind of cleaning drops
 * copies whose originals are gone, the other drops textures that went unused for a period.
 */
#include "engine/render/gl/uploads.h"

namespace bawl::gl {
namespace {

// Filtering straight alpha would bleed the colour of transparent pixels into edges.
std::vector<Pixel> PremultipliedRows(const Image& image, IVec2 rows) {
  const auto source = image.pixels().subspan(static_cast<size_t>(rows.x) * image.width(),
                                             static_cast<size_t>(rows.y - rows.x) * image.width());
  std::vector<Pixel> pixels(source.begin(), source.end());
  for (Pixel& pixel : pixels) {
    // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255, which is 100.
    // Opaque pixels would not change.
    if (pixel.a < 255) pixel = Pixel((glm::ivec3(pixel) * static_cast<int>(pixel.a) + 127) / 255, pixel.a);
  }
  return pixels;
}

// The next level of a mipmap, each pixel the mean of the four above it; an odd last row or column is counted twice.
std::vector<Pixel> HalfSize(std::span<const Pixel> pixels, IVec2 size, IVec2 half) {
  std::vector<Pixel> smaller(static_cast<size_t>(half.x) * half.y);
  for (int y = 0; y < half.y; ++y) {
    // The clamp keeps a level that is one pixel high or wide within its bounds: there, both rows
    // or columns are the same one.
    const Pixel* top = &pixels[static_cast<size_t>(std::min(2 * y, size.y - 1)) * size.x];
    const Pixel* bottom = &pixels[static_cast<size_t>(std::min(2 * y + 1, size.y - 1)) * size.x];
    for (int x = 0; x < half.x; ++x) {
      const int left = std::min(2 * x, size.x - 1);
      const int right = std::min(2 * x + 1, size.x - 1);
      // The sum needs more than 8 bits, and the added 2 rounds it: 10, 11, 11 and 11 give 45 / 4,
      // which is 11.
      const glm::uvec4 sum =
          glm::uvec4(top[left]) + glm::uvec4(top[right]) + glm::uvec4(bottom[left]) + glm::uvec4(bottom[right]) + 2u;
      smaller[static_cast<size_t>(y) * half.x + x] = Pixel(sum / 4u);
    }
  }
  return smaller;
}

// Uploads the smaller levels of a texture whose largest one is `pixels`. A software renderer generates mipmaps with a
// shader that it compiles anew for each kind of texture, which can stop a frame for some 80 ms, and a processor makes
// them in no time.
void UploadMipmaps(std::vector<Pixel> pixels, IVec2 size) {
  // Goes down to a single pixel, as a mipmap with levels missing cannot be sampled. From 8 by 2
  // the levels are 4 by 1, 2 by 1 and 1 by 1.
  for (int level = 1; size != IVec2(1); ++level) {
    const IVec2 half = glm::max(size / 2, 1);
    pixels = HalfSize(pixels, size, half);
    size = half;
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  }
}

}  // namespace

void VertexBuffers::Fill(std::span<const std::byte> vertexBytes, std::span<const uint32_t> indexList,
                         GLenum usage) const {
  // The vertex array comes first because it records the index buffer bound while it is current.
  // Both stay bound for the calls to Describe that follow.
  glBindVertexArray(array);
  glBindBuffer(GL_ARRAY_BUFFER, vertices);
  glBufferData(GL_ARRAY_BUFFER, vertexBytes.size(), vertexBytes.data(), usage);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indexList.size_bytes(), indexList.data(), usage);
}

// With no number there is no limit. Each call also lets one texture through again, whatever its
// size.
void Uploads::LimitNewPixels(std::optional<size_t> pixels) {
  newPixelsLeft_ = pixels;
  madeAny_ = false;
}

// False means that the texture has to wait and was not bound. Changed rows of a copy that has the
// right size are uploaded whatever the limit.
bool Uploads::Bind(const Texture& texture, Patience patience) {
  auto [entry, isNew] = textures_.try_emplace(texture.identity().get());
  if (isNew) entry->second.identity = texture.identity();
  TextureCopy& copy = entry->second.copy;
  // Set before any refusal, so a texture that is still waiting counts as used.
  copy.drawnIn = period_;
  if (copy.size != texture.size() && newPixelsLeft_) {
    if (patience == Patience::Decoding && !texture.IsDecoded()) {
      texture.DecodeAhead();
      return false;
    }
    const auto pixels = static_cast<size_t>(texture.width()) * texture.height();
    // The first one always passes, or a texture larger than the whole limit would never appear.
    // With 1000 pixels left, one of 64 by 64 goes through and leaves 0, and the next has to wait.
    if (patience != Patience::None && madeAny_ && pixels > *newPixelsLeft_) return false;
    // Taking off no more than is left keeps the unsigned number from wrapping round.
    newPixelsLeft_ = *newPixelsLeft_ - std::min(pixels, *newPixelsLeft_);
    madeAny_ = true;
  }
  glBindTexture(GL_TEXTURE_2D, copy.name);

  // Taken after the returns above, so a texture that has to wait loses none of its changes.
  IVec2 rows = texture.TakeChangedRows();
  if (copy.size != texture.size()) {
    copy.size = texture.size();
    rows = {0, copy.size.y};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, copy.size.x, copy.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    SetSampling(texture.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR, GL_LINEAR,
                texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
  if (rows.x < rows.y) {
    // Every level of a mipmap is made from the whole of the largest one.
    if (texture.mipmaps) rows = {0, copy.size.y};
    std::vector<Pixel> pixels = PremultipliedRows(texture.image(), rows);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.x, copy.size.x, rows.y - rows.x, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.data());
    if (texture.mipmaps) UploadMipmaps(std::move(pixels), copy.size);
    texture.ReleasePixels(copy.held);
  }
  return true;
}

void Uploads::BindTarget(const Texture& texture) {
  // Without patience, Bind does not refuse, so the entry surely exists below.
  Bind(texture, Patience::None);
  textures_.at(texture.identity().get()).copy.drawnInto = true;
}

void Uploads::Bind(const Mesh& mesh) {
  auto [entry, isNew] = meshes_.try_emplace(mesh.identity().get());
  // A mesh is uploaded once. Its vertex array remembers the buffers and their layout, so binding
  // that is enough from then on.
  if (!isNew) return glBindVertexArray(entry->second.copy.array);
  entry->second.identity = mesh.identity();
  entry->second.copy.Fill(std::as_bytes(mesh.vertices()), mesh.allIndices(), GL_STATIC_DRAW);
  VertexBuffers::Describe<Vertex>(kPosition, 3, GL_FLOAT, offsetof(Vertex, position));
  VertexBuffers::Describe<Vertex>(kUv, 2, GL_FLOAT, offsetof(Vertex, uv));
  VertexBuffers::Describe<Vertex>(kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
  VertexBuffers::Describe<Vertex>(kNormal, 3, GL_FLOAT, offsetof(Vertex, normal));
  VertexBuffers::Describe<Vertex>(kBinding, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, joints));
}

void Uploads::DropUnused() {
  const auto expired = [](const auto& entry) { return entry.second.identity.expired(); };
  std::erase_if(textures_, expired);
  std::erase_if(meshes_, expired);
}

void Uploads::DropUndrawn() {
  // Pictures drawn into a texture exist only in the copy and could not be uploaded again, so those
  // stay. Others are made anew when next bound.
  std::erase_if(textures_, [this](const auto& entry) {
    const TextureCopy& copy = entry.second.copy;
    return copy.drawnIn != period_ && !copy.drawnInto;
  });
  ++period_;
}

}  // namespace bawl::gl
