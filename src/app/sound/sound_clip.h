// The name of a recording. It is a small value; SoundManager loads the sound itself when it is first played.
#pragma once

#include <string>
#include <string_view>

namespace bawl {

struct SoundClip {
  std::string_view name;
  std::string_view language{};  // Of a voice line.

  explicit operator bool() const { return !name.empty(); }
  bool operator==(const SoundClip&) const = default;

  // Among the assets.
  std::string Path() const {
    return (language.empty() ? "audio/" : "audio/voice/" + std::string(language) + "/") + std::string(name) + ".ogg";
  }
};

}  // namespace bawl
