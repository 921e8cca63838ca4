/*
 * Gives OpenGL framebuffers their storage and copies pixels between them. A framebuffer's colour
 * is a texture that shaders can read or, with multisampling, a renderbuffer that a blit has to
 * resolve first. The depth maps hold nothing but a texture of depths. Constructors and copies
 * change the bound framebuffer, so a caller binds its own target afterwards.
 */
#include "engine/render/gl/framebuffer.h"

namespace bawl::gl {
namespace {

void AttachRenderbuffer(GLuint renderbuffer, GLenum attachment, GLenum format, IVec2 size, int samples) {
  glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
  // Zero samples gives plain storage, so both kinds of framebuffer get their depth here.
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

void Blit(GLuint from, GLuint to, IVec2 min, IVec2 max, GLbitfield what) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  // Both rectangles are the same, as resolving samples allows no scaling, and depth can be copied
  // with GL_NEAREST alone.
  glBlitFramebuffer(min.x, min.y, max.x, max.y, min.x, min.y, max.x, max.y, what, GL_NEAREST);
}

}  // namespace

Framebuffer::Framebuffer(IVec2 size, int samples) : size_(size) {
  glBindFramebuffer(GL_FRAMEBUFFER, name_);
  AttachRenderbuffer(depthStencil_, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, size, samples);
  if (samples > 0) {
    AttachRenderbuffer(samples_, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    return;
  }
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
  SetSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
}

void Framebuffer::CopyTo(const Framebuffer& other) const {
  Blit(name_, other.name_, IVec2(0), size_, GL_COLOR_BUFFER_BIT);
}

Image Framebuffer::Read() const {
  Image image(size_.x, size_.y);
  glBindFramebuffer(GL_FRAMEBUFFER, name_);
  glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
  for (Pixel& pixel : image.pixels()) {
    // Drawn colours are premultiplied by alpha and are made straight here: red 64 at alpha 128
    // becomes half of full red. Alpha 0 cannot be divided by, and 255 would change nothing.
    if (pixel.a > 0 && pixel.a < 255)
      pixel = ToPixel(Color(Vec3(pixel) / static_cast<float>(pixel.a), pixel.a / 255.0f));
  }
  return image;
}

DepthBuffer::DepthBuffer(int side, GLenum format) : side_(side) {
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexStorage2D(GL_TEXTURE_2D, 1, format, side, side);
  SetSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
  // Lookups now compare, and the linear filter blends the results of the comparisons instead of
  // the depths.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glBindFramebuffer(GL_FRAMEBUFFER, name_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
}

void DepthBuffer::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, name_);
  glViewport(0, 0, side_, side_);
}

void DepthBuffer::CopyTo(const DepthBuffer& other) const { CopyTo(other, IVec2(0), IVec2(side_)); }

void DepthBuffer::CopyTo(const DepthBuffer& other, IVec2 min, IVec2 max) const {
  Blit(name_, other.name_, min, max, GL_DEPTH_BUFFER_BIT);
}

}  // namespace bawl::gl
