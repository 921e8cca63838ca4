/*
 * Pushed events collect in one queue, which Poll hands over whole and leaves empty.
 */
#include "platform/headless/scripted_window.h"

#include <utility>

#include "platform/headless/offscreen_surface.h"

namespace bawl::platform {

ScriptedWindow::ScriptedWindow(glm::ivec2 size) : size_(size) {}

// Defined here because destroying the surface needs the complete OffscreenSurface, which the
// header only declares.
ScriptedWindow::~ScriptedWindow() = default;

std::vector<InputEvent> ScriptedWindow::Poll() { return std::exchange(pending_, {}); }

void ScriptedWindow::Push(InputEvent event) {
  if (const auto* resize = std::get_if<ResizeInput>(&event)) {
    size_ = resize->size;
    if (surface_) surface_->Resize(size_);
  }
  pending_.push_back(std::move(event));
}

void ScriptedWindow::EnsureGraphics() {
  if (!surface_) surface_ = std::make_unique<OffscreenSurface>(size_);
}

}  // namespace bawl::platform
