/*
 * Walks the tree depth first and calls DecodeAhead on every texture it meets, whether on a mesh's
 * shared materials or behind an interface image's sprite.
 */
#include "engine/ui/pictures_ahead.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_image.h"

namespace bawl {

void DecodePicturesAhead(Node& root) {
  if (const MeshRenderer* renderer = root.Get<MeshRenderer>()) {
    for (const auto& material : renderer->sharedMaterials()) {
      if (!material) continue;
      for (const auto& [name, texture] : material->textures()) {
        if (texture) texture->DecodeAhead();
      }
    }
  }
  if (const UiImage* image = root.Get<UiImage>(); image && image->sprite() && image->sprite()->texture) {
    image->sprite()->texture->DecodeAhead();
  }
  for (Node& child : root.Children()) {
    // Only the children are tested, so a root that is still switched off can be readied before it
    // is shown.
    if (child.IsActive()) DecodePicturesAhead(child);
  }
}

}  // namespace bawl
