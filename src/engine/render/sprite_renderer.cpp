/*
 * Adds one quad, centred on the node's origin, to the draw list, or nothing without a texture or
 * with zero alpha.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/scene/node.h"

namespace bawl {

void SpriteRenderer::Paint(DrawList& list, const View& view) {
  if (!texture || color.a <= 0) return;
  // Facing the camera swaps only the rotation for the view's.
  list.SetTransform(facesCamera ? Compose(node().Position(), view.rotation, node().Scale()) : node().WorldMatrix());
  list.SetTexture(texture.get());
  list.SetAdditive(additive);
  list.AddQuad(size * -0.5f, size * 0.5f, uv.min, uv.max, color);
}

}  // namespace bawl
