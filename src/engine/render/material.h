// How a surface looks: a shader, by the name of its .glsl file, and the properties that it reads. Materials are shared;
// copy one to change it for a single user.
//
// Five properties make up a material's finish: _MainColor (or _MainCol, which wins), _Gloss, _Skin, _Rim and _Glow.
// Neighbouring sections of a mesh whose materials differ only in finish are drawn in one call.
#pragma once

#include <vector>

#include "engine/render/shader_properties.h"

namespace bawl {

class Resources;

enum class Blend { Opaque, Alpha, Additive };

class Material : public ShaderProperties {
 public:
  struct Finish {
    Color color;
    Vec4 lighting;  // Gloss, skin, rim and glow.
  };

  explicit Material(std::string shader = "toy", Blend blend = Blend::Opaque, bool doubleSided = false);

  // From a JSON object with "shader", "blend" ("opaque", "alpha" or "additive"), "doubleSided", "keywords" and
  // "properties", each optional. A property is a number, a list of numbers, or the path of a texture.
  static std::shared_ptr<Material> Parse(Resources& resources, const std::string& json);
  static std::shared_ptr<Material> Load(Resources& resources, const std::string& path);
  // A plain material of one colour.
  static std::shared_ptr<Material> Toy(Color color, float gloss = 0.3f);

  std::string name;

  const std::string& shader() const { return shader_; }
  bool doubleSided() const { return doubleSided_; }
  // An opaque material is blended all the same while its colour is translucent.
  Blend blend() const;
  const Finish& finish() const { return digest().finish; }
  float outlineWidth() const { return digest().outlineWidth; }
  // Equal for materials that can share a draw call.
  size_t batchKey() const { return digest().batchKey; }
  // The shader's #define lines that this material asks for.
  const std::string& defines() const { return digest().defines; }

 private:
  // What every draw needs to know, worked out once for each change.
  struct Digest {
    uint32_t revision = 0;
    Finish finish{};
    float outlineWidth = 0;
    size_t batchKey = 0;
    std::string defines;
  };
  const Digest& digest() const;

  std::string shader_;
  Blend blend_;
  bool doubleSided_;
  mutable Digest digest_;
};

using MaterialList = std::vector<std::shared_ptr<Material>>;

}  // namespace bawl
