/*
 * Converts a pixel through the nearest canvas above the node, falling back to (0, 0).
 */
#include "engine/ui/pointer_handler.h"

#include "engine/ui/canvas.h"

namespace bawl {

Vec2 PointerHandler::ToLocal(Vec2 pixel) const {
  const Canvas* canvas = node().GetAbove<Canvas>();
  return canvas ? canvas->ToLocal(node(), pixel).value_or(Vec2(0)) : Vec2(0);
}

}  // namespace bawl
