// A scene's real camera, and its virtual ones, of which one is live at a time. The newest scene's is the instance.
#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/node.h"

namespace bawl {

class CameraManager : public Component {
 public:
  static inline Ref<CameraManager> instance;

  Ref<Camera> mainCamera;
  std::vector<Ref<VirtualCamera>> cameras;

  // One that is not in the list leaves them all inactive.
  void SetCamera(const Ref<VirtualCamera>& cam) {
    for (const Ref<VirtualCamera>& camera : cameras) {
      if (camera) camera->node().SetActive(camera == cam);
    }
  }
  void SetCamera(int index) { SetCamera(cameras.at(index)); }

 private:
  void WhenWoken() override { instance = *this; }
};

}  // namespace bawl
