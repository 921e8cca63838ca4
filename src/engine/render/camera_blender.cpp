/*
 * Each late update chooses a shot, lets the target follow its aim, and eases the node and the
 * camera's field of view there from the pose held when that shot took over. The result is kept in
 * shown_, where the next glide begins.
 */
#include "engine/render/camera_blender.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace bawl {
namespace {

VirtualCamera::Shot Mix(const VirtualCamera::Shot& a, const VirtualCamera::Shot& b, float t) {
  return {glm::mix(a.position, b.position, t), glm::slerp(a.rotation, b.rotation, t),
          glm::mix(a.fieldOfView, b.fieldOfView, t)};
}

}  // namespace

void CameraBlender::Glide() {
  VirtualCamera* chosen = Choose();
  if (!chosen) return;
  const float deltaTime = time().Delta();
  if (chosen != live_.Get()) {
    live_ = chosen;
    // Starting from what is shown keeps an interrupted glide smooth.
    from_ = shown_;
    to_ = chosen->Aim();
    // The first shot starts at 1, which is a cut; later ones start at 0 and already move on in
    // this frame.
    progress_ = std::exchange(hasShot_, true) ? 0 : 1;
  } else {
    // Frame rate does not matter: about 63% of the gap to a still aim closes in `damping` seconds.
    to_ = Mix(to_, chosen->Aim(), chosen->damping > 0 ? 1 - std::exp(-deltaTime / chosen->damping) : 1);
  }
  progress_ = chosen->blendTime > 0 ? std::min(progress_ + deltaTime / chosen->blendTime, 1.0f) : 1;
  shown_ = Mix(from_, to_, glm::smoothstep(0.0f, 1.0f, progress_));

  node().SetPosition(shown_.position);
  node().SetRotation(shown_.rotation);
  if (Camera* camera = node().Get<Camera>()) camera->fieldOfView = shown_.fieldOfView;
}

VirtualCamera* CameraBlender::Choose() const {
  VirtualCamera* best = nullptr;
  for (VirtualCamera* shot : engine().renderer().world().virtualCameras) {
    // `>=` lets the later one in the list win a tie.
    if (shot->node().IsInside(node().SceneRoot()) && (!best || shot->priority >= best->priority)) best = shot;
  }
  return best;
}

}  // namespace bawl
