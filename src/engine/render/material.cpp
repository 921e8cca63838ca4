/*
 * Works out what drawing needs from a material's properties and keeps it until the revision
 * changes. The finish, outline width, batch key and defines are all made together in digest(),
 * which the public getters read through.
 */
#include "engine/render/material.h"

#include <array>

#include "engine/render/hash.h"

namespace bawl {
namespace {

constexpr std::array<std::string_view, 6> kFinishProperties{"_MainColor", "_MainCol", "_Gloss",
                                                            "_Skin",      "_Rim",     "_Glow"};

}  // namespace

Material::Material(std::string shader, Blend blend, bool doubleSided)
    : shader_(std::move(shader)), blend_(blend), doubleSided_(doubleSided) {}

std::shared_ptr<Material> Material::Toy(Color color, float gloss) {
  auto material = std::make_shared<Material>();
  material->SetColor("_MainColor", color);
  material->SetFloat("_Gloss", gloss);
  return material;
}

// An opaque material with a colour alpha of 0.5 reports Alpha; an additive one stays additive.
Blend Material::blend() const { return blend_ == Blend::Opaque && finish().color.a < 1 ? Blend::Alpha : blend_; }

const Material::Digest& Material::digest() const {
  if (digest_.revision == revision()) return digest_;
  // The revision and finish must be stored before blend() is called below: blend() asks for the
  // finish and so enters digest() again, which then returns at the check above instead of
  // recursing.
  digest_ = {.revision = revision(),
             .finish = {GetColor("_MainCol", GetColor("_MainColor")),
                        {GetFloat("_Gloss"), GetFloat("_Skin"), GetFloat("_Rim"), GetFloat("_Glow")}},
             .outlineWidth = GetFloat("_OutlineWidth"),
             .batchKey = 0,
             .defines = {}};

  for (const std::string& keyword : keywords()) digest_.defines += "#define " + keyword + "\n";
  if (GetFloat("_TextureSwitchAmount") > 0) digest_.defines += "#define DIRTY\n";
  if (blend() != Blend::Opaque) digest_.defines += "#define BLENDED\n";
  for (const auto& [property, texture] : textures()) {
    digest_.defines += "#define HAS" + property + "\n";
    HashInto(digest_.batchKey, texture);
  }
  for (const auto& [property, value] : vectors()) {
    // The finish is left out of the key so that sections differing only in it can share a draw
    // call. A translucent colour still separates them, through blend() and the BLENDED define.
    if (std::ranges::count(kFinishProperties, property) > 0) continue;
    HashInto(digest_.batchKey, property, value.x, value.y, value.z, value.w);
  }
  HashInto(digest_.batchKey, shader_, digest_.defines, blend(), doubleSided_);
  return digest_;
}

}  // namespace bawl
