// Numbers, colours, textures and keywords by name, for shaders to read. A uniform whose name starts with an underscore
// is filled from the material, failing that from the render globals, and failing that with zero. A keyword that is on
// is defined in the shader, and so is HAS_Name for each texture _Name that the material holds.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/math.h"

namespace bawl {

class Texture;

class ShaderProperties {
 public:
  void SetFloat(std::string_view name, float value) { SetVector(name, Vec4(value, 0, 0, 0)); }
  void SetColor(std::string_view name, Color value) { SetVector(name, value); }
  void SetVector(std::string_view name, Vec4 value);
  // An empty texture takes the property away.
  void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
  void SetKeyword(std::string_view name, bool on);

  float GetFloat(std::string_view name, float fallback = 0) const { return GetVector(name, Vec4(fallback)).x; }
  Color GetColor(std::string_view name, Color fallback = kWhite) const { return GetVector(name, fallback); }
  Vec4 GetVector(std::string_view name, Vec4 fallback = Vec4(0)) const;
  std::shared_ptr<Texture> GetTexture(std::string_view name) const;
  bool Has(std::string_view name) const { return vectors_.contains(name) || textures_.contains(name); }
  bool HasKeyword(std::string_view name) const { return keywords_.contains(name); }

  const auto& vectors() const { return vectors_; }
  const auto& textures() const { return textures_; }
  const auto& keywords() const { return keywords_; }
  // Goes up with every change.
  uint32_t revision() const { return revision_; }

 private:
  std::map<std::string, Vec4, std::less<>> vectors_;
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
  std::set<std::string, std::less<>> keywords_;
  uint32_t revision_ = 1;
};

}  // namespace bawl
