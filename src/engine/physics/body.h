// A collider's shape as Bullet knows it, at its node's place and size. Only the physics folder includes this.
#pragma once

#include <btBulletCollisionCommon.h>

#include <optional>

#include "engine/physics/collider.h"

namespace bawl {

class Body {
 public:
  struct Hit {
    float distance;
    Vec3 normal;
    Vec2 uv{0};  // On a mesh, the texture coordinate under the hit; otherwise zero.
  };

  explicit Body(const ColliderShape& form);

  void Follow(const Node& node);
  const Bounds& WorldBounds() const { return bounds; }
  // Nothing for a ray that starts inside a solid shape.
  std::optional<Hit> Cast(const Ray& ray, float maxDistance);
  btCollisionObject& object() { return placed; }
  btCollisionShape& Shape() { return *shape; }
  // Where the shape's middle is from its node, in the node's space, scaled.
  Vec3 ScaledCenter() const { return center * scale; }

 private:
  void Resize();
  Vec2 UvOn(int triangle, const Ray& ray) const;

  ColliderShape form;
  btTriangleMesh triangles;
  std::unique_ptr<btBvhTriangleMeshShape> unscaledMesh;
  std::unique_ptr<btCollisionShape> shape;
  btCollisionObject placed;
  Bounds bounds;
  Mat4 worldToNode{1};
  Vec3 center{0};
  Vec3 scale{0};
  uint32_t poseVersion = 0;
};

}  // namespace bawl
