// A finish is a material as the artist writes it: a name, a shader and its properties. A piece is one draw call however
// many colours it is painted and whichever plain finishes it wears; a texture or another shader costs one more. Give a
// shape a named finish of its own when the game has to find it, to recolour or swap it.
#pragma once

#include <map>
#include <string>
#include <variant>

#include "art/kit/palette.h"
#include "engine/math.h"

namespace bawl::art {

struct Finish {
  // A number, a colour or vector, or the path of a texture.
  using Value = std::variant<float, Vec4, std::string>;

  // Finishes of one name are taken to be the same.
  std::string name;
  std::string shader = "toy";
  std::map<std::string, Value> properties{};
  // "opaque", "alpha" or "additive".
  std::string blend = "opaque";
  bool doubleSided = false;

  [[nodiscard]] Finish Named(std::string newName) const;
  [[nodiscard]] Finish Shader(std::string newShader) const;
  [[nodiscard]] Finish Blended(std::string mode = "alpha") const;
  [[nodiscard]] Finish Set(const std::string& property, Value value) const;
  // Multiplies the paint of the shapes that wear it.
  [[nodiscard]] Finish Tint(Hex color, float alpha = 1) const { return Set("_MainColor", Rgb(color, alpha)); }
  [[nodiscard]] Finish Gloss(float amount) const { return Set("_Gloss", amount); }
  // `path` is an asset: "textures/wall.png".
  [[nodiscard]] Finish Texture(const std::string& path) const { return Set("_MainTex", path); }
};

// Cloth and fur; wood and most toys, which is what a shape wears unless told otherwise; wet or polished things.
Finish Matte();
Finish Satin();
Finish Glossy();
// Shines by itself, like a lamp or a lit window.
Finish Glowing();
Finish Glass();
// A texture on a wall or a floor, named after its file.
Finish Backdrop(const std::string& texture);

}  // namespace bawl::art
