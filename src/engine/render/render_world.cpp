/*
 * Picks the screen's camera: the greatest depth wins, and among equals the one activated last.
 */
#include "engine/render/render_world.h"

#include "engine/render/camera.h"

namespace bawl {

Camera* RenderWorld::ScreenCamera() const {
  Camera* shown = nullptr;
  for (Camera* camera : cameras) {
    if (!camera->targetTexture && !camera->isOverlay && (!shown || camera->depth >= shown->depth)) shown = camera;
  }
  return shown;
}

}  // namespace bawl
