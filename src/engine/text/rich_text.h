// Marked-up text. The tags are <color=#RRGGBB> (or #RRGGBBAA), <size=120%> and <i>, each with its closing tag, and
// <br>; <b> is accepted and changes nothing, as all our text is bold. Anything else stands as it is written.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math.h"

namespace bawl {

struct TextLook {
  std::optional<Color> color{};
  float scale = 1;
  bool italic = false;
};

struct RichText {
  std::u32string characters;
  std::vector<TextLook> looks;  // One for each character.

  static RichText Parse(std::string_view markup);
  // For what a player typed: no tag is obeyed.
  static RichText Plain(std::string_view text);
};

}  // namespace bawl
