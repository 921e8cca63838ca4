// Moves the camera on its node to the live shot of its scene: the active virtual camera of highest priority, the newest
// among equals. It cuts to the first shot and glides to each one after that. With none active, the camera stays.
#pragma once

#include "engine/render/virtual_camera.h"

namespace bawl {

class CameraBlender : public Component {
 public:
  VirtualCamera* live() const { return live_.Get(); }
  bool isBlending() const { return progress_ < 1; }

 protected:
  void WhenActivated() override { EveryFrame(Phase::LateUpdate, &CameraBlender::Glide); }

 private:
  void Glide();
  VirtualCamera* Choose() const;

  Ref<VirtualCamera> live_;
  bool hasShot_ = false;
  VirtualCamera::Shot from_, to_, shown_;
  float progress_ = 1;
};

}  // namespace bawl
