// Ray casts against the active colliders, and the triggers' reports. Colliders are always met where their nodes are
// now, not where they were at the last fixed step.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/math.h"
#include "engine/scene/layer.h"
#include "engine/scene/object.h"

class btDiscreteDynamicsWorld;

namespace bawl {

class Collider;
class Node;
class RigidBody;

struct RaycastHit {
  Ref<Collider> collider;
  Ref<Node> node;
  Vec3 point;
  Vec3 normal;
  float distance = 0;
  Vec2 uv{0};  // On a mesh collider, the texture coordinate of the mesh at the hit; otherwise zero.
};

class Physics {
 public:
  static constexpr float kGravity = -9.81f;

  Physics();
  ~Physics();

  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity,
                                    LayerMask layers = kRaycastLayers) const;
  // Every hit, nearest first.
  std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                     LayerMask layers = kRaycastLayers) const;
  std::span<const Ref<Collider>> ActiveColliders() const { return colliders; }

  // One fixed step: the rigid bodies move, then the triggers report.
  void Step(float seconds);
  void ReportTriggers();

 private:
  friend class Collider;
  friend class RigidBody;
  struct World;

  btDiscreteDynamicsWorld& Dynamics();
  void ReportTriggersOf(Collider& collider);
  bool Overlap(Collider& a, Collider& b);

  std::vector<Ref<Collider>> colliders;
  std::vector<Ref<RigidBody>> bodies;
  std::unique_ptr<World> world;
};

}  // namespace bawl
