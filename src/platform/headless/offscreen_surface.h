#pragma once

#include <glm/vec2.hpp>

namespace bawl::platform {

// An OpenGL ES 3 context that draws into memory, current on the thread that made it. Throws PlatformError.
class OffscreenSurface {
 public:
  explicit OffscreenSurface(glm::ivec2 size);
  ~OffscreenSurface();
  OffscreenSurface(const OffscreenSurface&) = delete;
  OffscreenSurface& operator=(const OffscreenSurface&) = delete;

  void Resize(glm::ivec2 size);

 private:
  // EGL's handles.
  void* display_ = nullptr;
  void* config_ = nullptr;
  void* context_ = nullptr;
  void* surface_ = nullptr;
};

}  // namespace bawl::platform
