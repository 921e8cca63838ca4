// A named picture: an area of an atlas page, or a whole texture. `resources.Load<Sprite>("icon_coin")` finds it by its
// bare name and loads its page on demand.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/math.h"

namespace bawl {

class Resources;
class Texture;

// Where the baker put every sprite.
struct Atlas {
  struct Entry {
    std::string texture;
    Rect area;  // In pixels.
    Vec4 border{0};
  };

  static constexpr const char* kPath = "atlas/index.json";
  static std::shared_ptr<Atlas> Load(Resources& resources, const std::string& path);

  std::map<std::string, Entry, std::less<>> sprites;
};

struct Sprite {
  std::string name;
  std::shared_ptr<Texture> texture;
  Rect uv{{0, 0}, {1, 1}};
  Vec2 size{1};    // In pixels.
  Vec4 border{0};  // Left, bottom, right and top: the margins that keep their size when it is stretched.

  static std::shared_ptr<Sprite> Load(Resources& resources, const std::string& name);
  // Like Resources::Load, but a name that no sprite bears is no fault: the answer is just empty.
  static std::shared_ptr<Sprite> Find(Resources& resources, const std::string& name);
  // All of a photo, a video frame or a render target.
  static std::shared_ptr<Sprite> Of(std::shared_ptr<Texture> texture);

  // The texture coordinate of a point given from (0, 0), its bottom left, to (1, 1).
  Vec2 UvAt(Vec2 point) const { return glm::mix(uv.min, uv.max, point); }
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace bawl
