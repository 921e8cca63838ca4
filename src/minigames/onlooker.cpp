/*
 * Dresses the host when she starts, has her salute as play begins and clap on each effect event,
 * and turns her to the camera every frame while facesCamera holds.
 */
#include "minigames/onlooker.h"

#include "core/events/events_manager.h"
#include "engine/anim/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "home/cameras/camera_manager.h"
#include "home/doll/anim_handler.h"
#include "home/doll/baby_skin_manager.h"
#include "home/doll/model.h"

namespace bawl {

void Onlooker::WhenStarted() {
  skin->SetSkin(host, false);
  Listen(EventsManager::OnInitGame, [this] { skin->model->anim->SetSalute(); });
  Listen(EventsManager::OnShowVfx, [this](Structs::VfxTypes) { Clap(); });
}

void Onlooker::FaceCamera() {
  if (!facesCamera) return;
  const Vec3 eye = CameraManager::instance->mainCamera->node().Position();
  // Her own height replaces the camera's, so she turns without tilting up or down.
  node().LookAt({eye.x, node().Position().y, eye.z});
}

void Onlooker::Clap() { skin->model->anim->SetHands(); }

void Onlooker::Cheer() { skin->model->anim->anim->SetBool("handsUp", true); }

}  // namespace bawl
