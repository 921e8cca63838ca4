// The device's copies of textures and meshes: made on first use, kept up to date, and dropped when the original is
// gone.
#pragma once

#include <optional>
#include <unordered_map>

#include "engine/render/gl/handle.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace bawl::gl {

// The attribute locations that skin.glsl and flat.glsl declare.
enum Attribute : GLuint { kPosition, kUv, kColor, kNormal, kBinding };

struct VertexBuffers {
  VertexArrayHandle array;
  BufferHandle vertices;
  BufferHandle indices;

  // Binds the buffers and replaces what they hold.
  void Fill(std::span<const std::byte> vertexBytes, std::span<const uint32_t> indexList, GLenum usage) const;

  // Describes one field of the bound vertices.
  template <typename VertexType>
  static void Describe(Attribute attribute, GLint count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, type, attribute == kColor, sizeof(VertexType), BufferOffset(offset));
  }
};

class Uploads {
 public:
  // How long a texture that has no copy yet may wait for one, while new pixels are limited.
  enum class Patience {
    None,      // It gets one now.
    Frame,     // It waits while the frame's new pixels are spent.
    Decoding,  // It also waits while its file is decoded on another thread: for a picture that may be seen a frame
               // late.
  };

  // From now on, textures that have no copy yet get one only until about this many pixels have been decoded and
  // uploaded, and always at least one; the others wait for a later frame. Empty is no limit.
  void LimitNewPixels(std::optional<size_t> pixels);
  // Binds the texture to the active unit. False, with nothing bound, when it has to wait.
  bool Bind(const Texture& texture, Patience patience = Patience::Frame);
  // Binds a texture that the device is about to draw into, whose copy is then the only one of its pixels.
  void BindTarget(const Texture& texture);
  void Bind(const Mesh& mesh);
  void DropUnused();
  // Drops the copies of textures that have not been drawn since the last call, which the texture can give again. A
  // panel that is kept but not shown then holds its pixels once, or only its file, instead of twice.
  void DropUndrawn();

 private:
  struct TextureCopy {
    TextureHandle name;
    IVec2 size{-1};
    unsigned drawnIn = 0;  // The last period between calls of DropUndrawn in which it was bound.
    bool drawnInto = false;
    // The texture watches it to know that the copy is still here.
    std::shared_ptr<const void> held = std::make_shared<char>();
  };

  // Holding the identity weakly keeps its address from being used again.
  template <typename Copy>
  struct Entry {
    std::weak_ptr<const void> identity;
    Copy copy;
  };

  std::optional<size_t> newPixelsLeft_;
  bool madeAny_ = false;
  unsigned period_ = 0;
  std::unordered_map<const void*, Entry<TextureCopy>> textures_;
  std::unordered_map<const void*, Entry<VertexBuffers>> meshes_;
};

}  // namespace bawl::gl
