// A picture standing in the world, centred on its node and facing a camera that looks along the node's z.
#pragma once

#include "engine/render/painter.h"

namespace bawl {

class SpriteRenderer : public Painter {
 public:
  std::shared_ptr<Texture> texture;
  Rect uv{{0, 0}, {1, 1}};
  Vec2 size{1};  // In the node's units.
  Color color{1};
  bool additive = false;
  bool facesCamera = false;  // Ignores the node's rotation.

  void Paint(DrawList& list, const View& view) override;
};

}  // namespace bawl
