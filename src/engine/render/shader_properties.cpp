/*
 * Keeps values in maps by name and raises a revision count, so that a reader can tell from one
 * number whether to look again. SetVector leaves the count alone when the value is the one already
 * held; the other two setters raise it at every call.
 */
#include "engine/render/shader_properties.h"

namespace bawl {

// Floats and colours come through here too: a float of 2 is held as (2, 0, 0, 0), and GetFloat
// reads x back.
void ShaderProperties::SetVector(std::string_view name, Vec4 value) {
  const auto found = vectors_.find(name);
  if (found == vectors_.end()) {
    vectors_.emplace(name, value);
  } else if (found->second != value) {
    found->second = value;
  } else {
    return;
  }
  ++revision_;
}

void ShaderProperties::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
  if (texture) {
    textures_.insert_or_assign(std::string(name), std::move(texture));
  } else {
    textures_.erase(std::string(name));
  }
  ++revision_;
}

void ShaderProperties::SetKeyword(std::string_view name, bool on) {
  if (on) {
    keywords_.emplace(name);
  } else {
    keywords_.erase(std::string(name));
  }
  ++revision_;
}

Vec4 ShaderProperties::GetVector(std::string_view name, Vec4 fallback) const {
  const auto found = vectors_.find(name);
  return found == vectors_.end() ? fallback : found->second;
}

std::shared_ptr<Texture> ShaderProperties::GetTexture(std::string_view name) const {
  const auto found = textures_.find(name);
  return found == textures_.end() ? nullptr : found->second;
}

}  // namespace bawl
