/*
 * Builds a named panel from its template as a child of the menu canvas, so MenuDirector and its
 * canvas must exist before a panel is first asked for.
 */
#include "app/menu/on_demand_panel.h"

#include "app/shell/menu_director.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"

namespace bawl {

Node& CreateMenuPanel(std::string_view name) {
  Node& canvas = MenuDirector::instance->canvasScalerMenu->node();
  return canvas.engine().scenes().Instantiate("UI/Panels/" + std::string(name), canvas);
}

}  // namespace bawl
