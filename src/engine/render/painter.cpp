/*
 * Lists a painter in the render world while it is active, for RenderQueue to find.
 */
#include "engine/render/painter.h"

#include "engine/engine.h"
#include "engine/render/renderer.h"

namespace bawl {

void Painter::WhenActivated() { engine().renderer().world().painters.push_back(this); }

void Painter::WhenDeactivated() { std::erase(engine().renderer().world().painters, this); }

}  // namespace bawl
