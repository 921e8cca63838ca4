#pragma once

#include <memory>
#include <vector>

#include "platform/window.h"

namespace bawl::platform {

class OffscreenSurface;

// A window that needs no display. Its input is whatever was pushed, and it has no graphics until they are asked for.
class ScriptedWindow final : public Window {
 public:
  explicit ScriptedWindow(glm::ivec2 size);
  ~ScriptedWindow() override;

  glm::ivec2 Size() const override { return size_; }
  Insets SafeInsets() const override { return insets; }
  std::vector<InputEvent> Poll() override;
  bool HasGraphics() const override { return surface_ != nullptr; }
  void Present() override {}
  void SetTextInput(bool on) override { textInput_ = on; }

  // Delivered by the next Poll. A ResizeInput resizes the window at once.
  void Push(InputEvent event);
  // Makes an offscreen context current on this thread, if there is none yet. Throws PlatformError if it cannot.
  void EnsureGraphics() override;
  bool textInput() const { return textInput_; }

  Insets insets;

 private:
  glm::ivec2 size_;
  std::vector<InputEvent> pending_;
  std::unique_ptr<OffscreenSurface> surface_;
  bool textInput_ = false;
};

}  // namespace bawl::platform
