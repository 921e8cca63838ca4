#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "platform/input_event.h"

namespace bawl::platform {

// Pixels along each edge of the screen that a notch or a rounded corner hides.
struct Insets {
  int left = 0;
  int right = 0;
  int bottom = 0;
  int top = 0;
};

// The surface the game is drawn on and touched through. While it has graphics, its OpenGL ES 3 context is current on
// the main thread and framebuffer 0 (with depth and stencil) is what Present shows.
class Window {
 public:
  virtual ~Window() = default;

  // In pixels.
  virtual glm::ivec2 Size() const = 0;
  virtual Insets SafeInsets() const { return {}; }
  // What has happened since the last call, in order.
  virtual std::vector<InputEvent> Poll() = 0;
  virtual bool HasGraphics() const = 0;
  // For a window that starts without graphics: gets them now, or throws.
  virtual void EnsureGraphics() {}
  virtual void Present() = 0;
  // On a phone this raises the on-screen keyboard.
  virtual void SetTextInput(bool on) = 0;
};

}  // namespace bawl::platform
