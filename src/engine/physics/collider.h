// The shape by which a node is hit by rays and noticed by triggers. It follows its node and counts while it is active.
//
//   tub.Add<Collider>(BoxShape{.size = {2, 1, 1}, .center = {0, 0.5f, 0}});
#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "engine/math.h"
#include "engine/scene/component.h"

namespace bawl {

class Body;
class Mesh;

struct BoxShape {
  Vec3 size{1};
  Vec3 center{0};
};

struct SphereShape {
  float radius = 0.5f;
  Vec3 center{0};
};

// Upright.
struct CylinderShape {
  float radius = 0.5f;
  float height = 1;
  Vec3 center{0};
};

// For rays, and for triggers of the other shapes; two meshes never notice each other.
struct MeshShape {
  std::shared_ptr<const Mesh> mesh;
};

using ColliderShape = std::variant<BoxShape, SphereShape, CylinderShape, MeshShape>;

class Collider : public Component {
 public:
  explicit Collider(ColliderShape shape = BoxShape{});
  ~Collider() override;

  // Two colliders notice each other when at least one is a trigger. Rays hit triggers too.
  bool isTrigger = false;
  // False for what only catches a ray, such as a drag plane: tools that list what a finger can touch pass over it.
  bool touchable = true;
  // Raised in the fixed step, with the other collider. One that is switched off or destroyed leaves without an exit.
  Event<Collider&> onTriggerEnter, onTriggerStay, onTriggerExit;

  const ColliderShape& shape() const { return form; }
  void SetShape(ColliderShape shape);
  Bounds WorldBounds() const;

 private:
  friend class Physics;

  void WhenActivated() override;
  void WhenDeactivated() override;
  // Brought up to date with the node.
  Body& body() const;

  ColliderShape form;
  mutable std::unique_ptr<Body> solid;
  std::vector<Ref<Collider>> touching;
};

}  // namespace bawl
