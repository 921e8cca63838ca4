/*
 * Paints a mask over the face's current main texture and keeps the result in one texture that
 * later merges refill.
 */
#include "minigames/makeup/merge_textures.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "minigames/makeup/face_painting.h"

namespace bawl {

std::shared_ptr<Texture> MergeTextures::AddTexture(const Texture& texture2add) {
  const std::shared_ptr<Texture> base = _renderer->material().GetTexture("_MainTex");
  Image painted;
  // The base may be _mixingTexture itself, so the result is built in a separate image and moved in
  // afterwards.
  face_paint::Merge(base ? base->image() : Image(), texture2add.image(), painted);
  if (!_mixingTexture) {
    _mixingTexture = std::make_shared<Texture>(std::move(painted));
    _mixingTexture->mipmaps = true;
  } else {
    _mixingTexture->SetImage(std::move(painted));
  }
  return _mixingTexture;
}

void MergeTextures::MixTextures() {
  if (!_mixingTexture) return;
  const std::shared_ptr<Texture> mask = _mixingTexture;
  _renderer->material().SetTexture("_MainTex", AddTexture(*mask));
}

}  // namespace bawl
