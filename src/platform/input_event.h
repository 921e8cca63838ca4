#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <variant>

namespace bawl::platform {

// A finger, or the mouse while its left button is held. The position is in pixels from the bottom left; the finger id
// is small and stays the same from Down to Up or Cancel.
struct TouchInput {
  enum class Phase { Down, Move, Up, Cancel };
  Phase phase = Phase::Down;
  int finger = 0;
  glm::vec2 position{};
};

// Keys are named in lower case: "a", "7", "space", "escape", "backspace", "return", "left". A held key repeats.
struct KeyInput {
  std::string name;
  bool down = true;
};

// Typed characters in UTF-8. They arrive only while text input is on.
struct TextInput {
  std::string text;
};

struct ResizeInput {
  glm::ivec2 size{};
};

struct FocusInput {
  bool focused = true;
};

struct QuitInput {};

using InputEvent = std::variant<TouchInput, KeyInput, TextInput, ResizeInput, FocusInput, QuitInput>;

}  // namespace bawl::platform
