// On a scene's real camera: stacks the menu's cameras on it when it wakes, so that the menu draws over the scene.
#pragma once

#include "app/shell/menu_director.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace bawl {

class BaseCamera : public Component {
  void WhenWoken() override {
    if (!MenuDirector::instance) return;
    std::vector<Ref<Camera>>& overlays = node().Require<Camera>().overlays;
    overlays.push_back(MenuDirector::instance->menuUICamera);
    overlays.push_back(MenuDirector::instance->menuUICameraParticles);
  }
};

}  // namespace bawl
