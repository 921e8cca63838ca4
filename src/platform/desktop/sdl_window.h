#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/desktop/sdl_subsystem.h"
#include "platform/window.h"

struct SDL_Window;
union SDL_Event;

namespace bawl::platform {

// A resizable window on the desktop. The mouse is one more finger. Throws PlatformError if it cannot open.
class SdlWindow final : public Window {
 public:
  SdlWindow(glm::ivec2 size, bool fullscreen);

  glm::ivec2 Size() const override;
  std::vector<InputEvent> Poll() override;
  bool HasGraphics() const override { return true; }
  void Present() override;
  void SetTextInput(bool on) override;

 private:
  std::optional<InputEvent> Translate(const SDL_Event& event);
  std::optional<InputEvent> MouseTouch(TouchInput::Phase phase, int x, int y);
  // `place` runs from 0 to 1 across the window, from its top left.
  std::optional<InputEvent> Touch(TouchInput::Phase phase, std::int64_t source, glm::vec2 place);

  SdlSubsystem video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
  std::vector<std::optional<std::int64_t>> fingers_;  // SDL's id of each finger that is down, by our own.
};

}  // namespace bawl::platform
