/*
 * Finds sprites by name in the atlas index and turns their pixel areas into texture coordinates.
 * Atlas::Load parses the index; Sprite::Load looks a name up there, loads the page it names and
 * throws if either is absent. Find checks the index before loading, and Of wraps a texture without
 * using the atlas.
 */
#include "engine/ui/sprite.h"

#include <nlohmann/json.hpp>

#include "engine/render/texture.h"
#include "engine/resources/resources.h"

namespace bawl {
namespace {

Vec4 ToVec4(const nlohmann::json& numbers) {
  const auto [x, y, z, w] = numbers.get<std::array<float, 4>>();
  return {x, y, z, w};
}

}  // namespace

std::shared_ptr<Atlas> Atlas::Load(Resources& resources, const std::string& path) {
  auto atlas = std::make_shared<Atlas>();
  const nlohmann::json index = nlohmann::json::parse(resources.Read(path));
  for (const auto& [name, sprite] : index.items()) {
    const Vec4 rect = ToVec4(sprite.at("rect"));
    // The index gives a corner and a size, while Rect holds two corners: 10, 20, 30, 40 becomes
    // (10, 20) to (40, 60).
    atlas->sprites[name] = {sprite.at("texture").get<std::string>(), Rect{rect, Vec2(rect) + Vec2(rect.z, rect.w)},
                            sprite.contains("border") ? ToVec4(sprite["border"]) : Vec4(0)};
  }
  return atlas;
}

SpritePtr Sprite::Load(Resources& resources, const std::string& name) {
  const auto atlas = resources.Load<Atlas>(Atlas::kPath);
  if (!atlas || !atlas->sprites.contains(name)) throw std::runtime_error("there is no sprite of that name");
  const Atlas::Entry& entry = atlas->sprites.at(name);
  auto texture = resources.Load<Texture>(entry.texture);
  if (!texture) throw std::runtime_error("its page is missing");

  const Vec2 pageSize = texture->size();
  // Packed sprites are often shown small; the big ones that stand alone are not, and are cheaper to draw without.
  texture->mipmaps = entry.area.Size() != pageSize;
  // An area from (0, 0) to (256, 128) on a page 512 square ends at (0.5, 0.25).
  const Rect uv{entry.area.min / pageSize, entry.area.max / pageSize};
  return std::make_shared<Sprite>(name, std::move(texture), uv, entry.area.Size(), entry.border);
}

SpritePtr Sprite::Find(Resources& resources, const std::string& name) {
  const auto atlas = resources.Load<Atlas>(Atlas::kPath);
  return atlas && atlas->sprites.contains(name) ? resources.Load<Sprite>(name) : nullptr;
}

SpritePtr Sprite::Of(std::shared_ptr<Texture> texture) {
  if (!texture) return nullptr;
  auto sprite = std::make_shared<Sprite>();
  // Read before the next line moves the texture away.
  sprite->size = texture->size();
  sprite->texture = std::move(texture);
  return sprite;
}

}  // namespace bawl
