/*
 * Publishes the curvature and the bend mode as render globals, and gives the listed cameras a
 * culling matrix of their own.
 */
#include "app/world/bending_manager.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace bawl {
namespace {

constexpr float kCullingReach = 99;
constexpr float kCullingNear = 0.001f;

}  // namespace

void BendingManager::SetCurvature(float newCurvature) {
  curvature = newCurvature;
  SetProperties();
}

void BendingManager::SetProperties() {
  ShaderProperties& globals = engine().renderer().globals;
  globals.SetFloat("_Curv", curvature);
  globals.SetKeyword("_BENDMODE_OFF", bending == bendingType::off);
  globals.SetKeyword("_BENDMODE_SPHERICAL", bending == bendingType::spherical);
  // Whatever is neither off nor spherical counts as cylindrical, so exactly one of the three
  // keywords is on.
  globals.SetKeyword("_BENDMODE_CYLINDRICAL", bending != bendingType::off && bending != bendingType::spherical);

  // The box reaches 99 units to either side and ahead, and is placed by where the camera stands
  // during this call.
  const Mat4 box =
      glm::orthoLH_NO(-kCullingReach, kCullingReach, -kCullingReach, kCullingReach, kCullingNear, kCullingReach);
  for (const Ref<Camera>& camera : cameras) camera->cullingMatrix = box * camera->worldToCamera();
}

}  // namespace bawl
