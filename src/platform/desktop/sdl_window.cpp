/*
 * Opens an OpenGL ES 3 window and turns SDL's events into the game's own. Poll drains the queue
 * through Translate, which drops what the game has no use for. Mouse and touch both end in Touch,
 * which gives each pressed source a small finger number from fingers_ and converts its place to
 * pixels counted from the bottom left. The constructor either yields a window with a current
 * context or throws.
 */
#include "platform/desktop/sdl_window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <limits>

#include "platform/platform_error.h"

namespace bawl::platform {
namespace {

using Phase = TouchInput::Phase;

// The mouse shares fingers_ with SDL's finger ids, so it takes the far end of their range to stay
// apart from them.
constexpr std::int64_t kMouse = std::numeric_limits<std::int64_t>::min();
constexpr glm::ivec2 kSmallestSize{320, 180};

// With no display SDL falls back on a driver that shows nothing, which is only of use to someone who asked for it.
bool HasDisplay() {
  // This is null until a video driver runs, so the caller must test video_ first.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy" && driver != "evdev");
}

// SDL reads these attributes when it creates the window and the context, so they must be set
// before either.
void AskForGles3() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

// The back button reports as "escape" and the keypad's Enter as "return", so that the game need
// know only one name for each.
std::string KeyName(SDL_Keycode key) {
  std::string name = SDL_GetKeyName(key == SDLK_AC_BACK ? SDLK_ESCAPE : key == SDLK_KP_ENTER ? SDLK_RETURN : key);
  // std::tolower is undefined for negative values, which the bytes of a non-ASCII key name can be
  // where char is signed.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

}  // namespace

SdlWindow::SdlWindow(glm::ivec2 size, bool fullscreen)
    : video_(SDL_INIT_VIDEO), window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
  if (!video_ || !HasDisplay()) throw PlatformError("Bawlkins needs a display to open its window on, and found none.");

  // Each touch must arrive once, as what it is.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The click that brings the window to the front also counts as a press.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  AskForGles3();
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  window_.reset(SDL_CreateWindow("Bawlkins", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags));
  if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
  // Without a window there is no context either, so this one test covers both failures.
  if (!context_) throw PlatformError(fmt::format("Bawlkins needs OpenGL ES 3.0 graphics ({}).", SDL_GetError()));

  SDL_SetWindowMinimumSize(window_.get(), kSmallestSize.x, kSmallestSize.y);
  SDL_GL_SetSwapInterval(1);
  SDL_DisableScreenSaver();
  // SDL may start with text input on; here it waits until SetTextInput asks for it.
  SDL_StopTextInput();
}

glm::ivec2 SdlWindow::Size() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
  // At least 1 each way, even if SDL reports an empty drawing area.
  return {std::max(size.x, 1), std::max(size.y, 1)};
}

std::vector<InputEvent> SdlWindow::Poll() {
  std::vector<InputEvent> events;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (auto translated = Translate(event)) events.push_back(std::move(*translated));
  }
  return events;
}

void SdlWindow::Present() { SDL_GL_SwapWindow(window_.get()); }

void SdlWindow::SetTextInput(bool on) { on ? SDL_StartTextInput() : SDL_StopTextInput(); }

std::optional<InputEvent> SdlWindow::Translate(const SDL_Event& event) {
  const auto finger = [&](Phase phase) {
    return Touch(phase, event.tfinger.fingerId, {event.tfinger.x, event.tfinger.y});
  };
  switch (event.type) {
    case SDL_FINGERDOWN:
      return finger(Phase::Down);
    case SDL_FINGERMOTION:
      return finger(Phase::Move);
    case SDL_FINGERUP:
      return finger(Phase::Up);
    case SDL_MOUSEMOTION:
      return MouseTouch(Phase::Move, event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Only the left button acts as a finger.
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return MouseTouch(event.type == SDL_MOUSEBUTTONDOWN ? Phase::Down : Phase::Up, event.button.x, event.button.y);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Key repeats are not filtered out: a held key gives several presses before its release.
      return KeyInput{KeyName(event.key.keysym.sym), event.type == SDL_KEYDOWN};
    case SDL_TEXTINPUT:
      return TextInput{event.text.text};
    case SDL_WINDOWEVENT:
      // The event carries the size in points, so the size in pixels is asked for afresh.
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) return ResizeInput{Size()};
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) return FocusInput{true};
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return FocusInput{false};
      return std::nullopt;
    case SDL_QUIT:
      return QuitInput{};
    default:
      return std::nullopt;
  }
}

std::optional<InputEvent> SdlWindow::MouseTouch(Phase phase, int x, int y) {
  // The mouse moves in the desktop's points, which on a dense screen are larger than pixels.
  glm::ivec2 points;
  SDL_GetWindowSize(window_.get(), &points.x, &points.y);
  // Half a point aims at the middle of the one under the cursor: in a window 100 points wide, x =
  // 99 gives 0.995.
  return Touch(phase, kMouse, (glm::vec2(x, y) + 0.5f) / glm::vec2(points));
}

// A finger keeps its number from Down to Up, and the lowest free number is used first. If A and B
// go down they are 0 and 1; once A lifts, C becomes 0 while B stays 1. Moves and releases of a
// source that is not down are dropped, which is also what silences a mouse moving with no button
// held.
std::optional<InputEvent> SdlWindow::Touch(Phase phase, std::int64_t source, glm::vec2 place) {
  auto slot = std::find(fingers_.begin(), fingers_.end(), source);
  if (slot == fingers_.end()) {
    if (phase != Phase::Down) return std::nullopt;
    slot = std::find(fingers_.begin(), fingers_.end(), std::nullopt);
    if (slot == fingers_.end()) slot = fingers_.emplace(slot);
  }
  *slot = phase == Phase::Up ? std::nullopt : std::optional(source);
  const int finger = static_cast<int>(slot - fingers_.begin());
  // The vertical axis is flipped: in a window of 800 by 600 pixels, (0.25, 0.25) becomes (200,
  // 450).
  return TouchInput{phase, finger, glm::vec2(place.x, 1.0f - place.y) * glm::vec2(Size())};
}

}  // namespace bawl::platform
