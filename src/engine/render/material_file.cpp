/*
 * Builds materials from JSON text, either passed in or read from a file. Parse creates the
 * material from its fixed settings, then switches on keywords and sets properties, choosing
 * texture, vector or number by the type of each JSON value. Malformed JSON or an unknown blend
 * throws.
 */
#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"

namespace bawl {
namespace {

Blend ParseBlend(const std::string& name) {
  if (name == "opaque") return Blend::Opaque;
  if (name == "alpha") return Blend::Alpha;
  if (name == "additive") return Blend::Additive;
  throw std::runtime_error("Unknown blend \"" + name + "\"");
}

// Three numbers are a colour, so what is left out is an alpha of one.
Vec4 ParseVector(const nlohmann::json& list) {
  Vec4 vector(0, 0, 0, 1);
  // Numbers after the fourth are ignored, and missing ones keep their defaults: [1, 0.5] gives (1,
  // 0.5, 0, 1).
  for (int i = 0; i < std::min<int>(4, list.size()); ++i) vector[i] = list.at(i).get<float>();
  return vector;
}

}  // namespace

std::shared_ptr<Material> Material::Parse(Resources& resources, const std::string& json) {
  const auto object = nlohmann::json::parse(json);
  auto material = std::make_shared<Material>(object.value("shader", "toy"), ParseBlend(object.value("blend", "opaque")),
                                             object.value("doubleSided", false));
  for (const std::string& keyword : object.value("keywords", std::vector<std::string>())) {
    material->SetKeyword(keyword, true);
  }
  const auto properties = object.value("properties", nlohmann::json::object());
  for (const auto& [property, value] : properties.items()) {
    if (value.is_string()) {
      // Pictures on models are patterns, and are seen from all distances.
      auto texture = resources.Load<Texture>(value.get<std::string>());
      // Load may give null, so the flags are set only on a texture that is there; the property is
      // set either way.
      if (texture) texture->repeats = texture->mipmaps = true;
      material->SetTexture(property, std::move(texture));
    } else if (value.is_array()) {
      material->SetVector(property, ParseVector(value));
    } else {
      // A value that cannot be converted, such as null or an object, throws here.
      material->SetFloat(property, value.get<float>());
    }
  }
  return material;
}

std::shared_ptr<Material> Material::Load(Resources& resources, const std::string& path) {
  auto material = Parse(resources, resources.Read(path));
  // The name is the file name without its folder and extension: "toys/wood.json" gives "wood".
  material->name = std::filesystem::path(path).stem();
  return material;
}

}  // namespace bawl
