// Lays a full-face mask over the face's main texture. Every mask of a visit is painted into the same texture, so the
// face holds one painted texture however many masks the child tries.
#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace bawl {

class MeshRenderer;
class Texture;

class MergeTextures : public Component {
 public:
  // What the merges are painted into: made by the first, and kept for the rest of the visit.
  std::shared_ptr<Texture> _mixingTexture;
  // The face, whose "_MainTex" is the base of each merge.
  Ref<MeshRenderer> _renderer;

  // Lays `texture2add` over the base and answers the painted texture.
  std::shared_ptr<Texture> AddTexture(const Texture& texture2add);
  // Paints the painted texture over itself, and shows it on the face.
  void MixTextures();
};

}  // namespace bawl
