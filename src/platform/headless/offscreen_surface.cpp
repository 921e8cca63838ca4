/*
 * Sets up an OpenGL ES 3 context on an EGL pbuffer, with no window needed. The constructor picks a
 * display, a configuration and a context, then leaves the first surface to Resize, which also
 * makes the context current. Each EGL step that setup depends on goes through Require, which turns
 * failure into a PlatformError.
 */
#include "platform/headless/offscreen_surface.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/format.h>

#include "platform/platform_error.h"

namespace bawl::platform {
namespace {

void Require(bool success) {
  if (!success) throw PlatformError(fmt::format("Offscreen OpenGL ES 3 is not available (EGL {:#x})", eglGetError()));
}

// The display belongs to the whole process and is never terminated, since surfaces may overlap in time.
EGLDisplay OpenDisplay() {
  // Mesa's surfaceless platform works without a display server; the default display is the
  // fallback. Initializing a display again is harmless, so each surface may come through here.
  EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
  if (display && eglInitialize(display, nullptr, nullptr)) return display;
  display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
  Require(display && eglInitialize(display, nullptr, nullptr));
  return display;
}

}  // namespace

OffscreenSurface::OffscreenSurface(glm::ivec2 size) : display_(OpenDisplay()) {
  // clang-format off
  constexpr EGLint kConfig[] = {
      EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT,
      EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_DEPTH_SIZE, 24, EGL_STENCIL_SIZE, 8, EGL_NONE};
  // clang-format on
  constexpr EGLint kContext[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  constexpr EGLint kMostConfigs = 64;

  // Deeper colour sorts first, but pictures must not depend on what else a driver offers.
  EGLConfig configs[kMostConfigs];
  EGLint count = 0;
  // The API is bound first because eglCreateContext makes a context for whichever API is bound.
  // The sizes asked for are minimums, so deeper configurations can come back as well.
  Require(eglBindAPI(EGL_OPENGL_ES_API) && eglChooseConfig(display_, kConfig, configs, kMostConfigs, &count));
  for (EGLint i = 0; i < count && !config_; ++i) {
    EGLint redBits = 0;
    // If the list starts with 10 bits of red and then offers 8, the second is taken. With no 8-bit
    // entry config_ stays null and the Require below throws.
    if (eglGetConfigAttrib(display_, configs[i], EGL_RED_SIZE, &redBits) && redBits == 8) config_ = configs[i];
  }
  Require(config_);
  context_ = eglCreateContext(display_, config_, EGL_NO_CONTEXT, kContext);
  Require(context_);
  Resize(size);
}

OffscreenSurface::~OffscreenSurface() {
  // Another surface's context may be current by now, and that one must be left alone.
  if (eglGetCurrentContext() == context_) eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroySurface(display_, surface_);
  eglDestroyContext(display_, context_);
}

void OffscreenSurface::Resize(glm::ivec2 size) {
  const EGLint attributes[] = {EGL_WIDTH, size.x, EGL_HEIGHT, size.y, EGL_NONE};
  EGLSurface resized = eglCreatePbufferSurface(display_, config_, attributes);
  // The new surface becomes current before the old one is destroyed, so the context is not left
  // without one. If it cannot be created, the old one stays in use. Earlier drawing is not carried
  // over.
  Require(resized && eglMakeCurrent(display_, resized, resized, context_));
  if (surface_) eglDestroySurface(display_, surface_);
  surface_ = resized;
}

}  // namespace bawl::platform
