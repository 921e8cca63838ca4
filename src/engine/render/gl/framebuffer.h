// Somewhere off screen to draw.
#pragma once

#include "engine/render/gl/handle.h"
#include "engine/render/image.h"

namespace bawl::gl {

// Colour, depth and stencil. With no multisampling, the colour is a texture.
class Framebuffer {
 public:
  explicit Framebuffer(IVec2 size, int samples = 0);

  GLuint name() const { return name_; }
  GLuint texture() const { return texture_; }
  IVec2 size() const { return size_; }

  // Copies the colour to a framebuffer of the same size, resolving samples.
  void CopyTo(const Framebuffer& other) const;
  Image Read() const;

 private:
  IVec2 size_;
  FramebufferHandle name_;
  TextureHandle texture_;
  RenderbufferHandle samples_;
  RenderbufferHandle depthStencil_;
};

// A square of depths that a shader can compare against.
class DepthBuffer {
 public:
  explicit DepthBuffer(int side, GLenum format = GL_DEPTH_COMPONENT16);

  GLuint texture() const { return texture_; }
  int side() const { return side_; }
  void Bind() const;
  void CopyTo(const DepthBuffer& other) const;
  // Only the texels from `min` up to but not including `max`.
  void CopyTo(const DepthBuffer& other, IVec2 min, IVec2 max) const;

 private:
  int side_;
  FramebufferHandle name_;
  TextureHandle texture_;
};

}  // namespace bawl::gl
