// Owners of OpenGL object names.
#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <utility>

namespace bawl::gl {

// Owns one OpenGL name, made on construction and deleted with the handle, so both need a current
// context. Declaring the moves rules out copies, which would delete a name twice.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Handle {
 public:
  Handle() { Generate(1, &name_); }
  // The 0 left behind is a name that the delete functions ignore.
  Handle(Handle&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
  Handle& operator=(Handle&& other) noexcept {
    // The old name goes to the other handle and is deleted when that one is destroyed, not here.
    std::swap(name_, other.name_);
    return *this;
  }
  ~Handle() { Delete(1, &name_); }

  operator GLuint() const { return name_; }

 private:
  GLuint name_ = 0;
};

using BufferHandle = Handle<glGenBuffers, glDeleteBuffers>;
using FramebufferHandle = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using RenderbufferHandle = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureHandle = Handle<glGenTextures, glDeleteTextures>;
using VertexArrayHandle = Handle<glGenVertexArrays, glDeleteVertexArrays>;

// Sets how the bound texture is sampled.
inline void SetSampling(GLint minFilter, GLint magFilter, GLint wrap) {
  // These go to the texture bound to the active unit, which keeps them.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

inline void SetEnabled(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

// The form in which OpenGL takes an offset into a buffer.
inline const void* BufferOffset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

}  // namespace bawl::gl
