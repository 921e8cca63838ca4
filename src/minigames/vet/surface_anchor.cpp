#include "minigames/vet/surface_anchor.h"

#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"

namespace bawl {

namespace {

constexpr float kNearer = 0.2f;

}  // namespace

void SurfaceAnchor::Settle() {
  std::optional<RaycastHit> hit;
  Ray ray;
  for (Vec3 aim = node().Position(); !hit && glm::distance(aim, from) > 1e-6f; aim = glm::mix(aim, middle, kNearer)) {
    ray = {from, glm::normalize(aim - from)};
    hit = engine().physics().Raycast(ray, kInfinity, surface);
    if (glm::distance(aim, middle) < 1e-4f) break;
  }
  if (!hit) return;
  // +y along the normal, and +z as near the ray as it can be.
  const Vec3 up = hit->normal;
  Vec3 forward = ray.direction - up * glm::dot(ray.direction, up);
  if (glm::dot(forward, forward) < 1e-8f) forward = glm::cross(up, kRight);
  node().SetPosition(hit->point).SetRotation(LookRotation(glm::normalize(forward), up));
}

}  // namespace bawl
