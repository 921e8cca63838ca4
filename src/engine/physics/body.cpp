/*
 * Gives a collider's form a Bullet shape and tests single rays against it. Follow has to come
 * before the rest: it makes the shape, places it and works out its world bounds. The node's scale
 * is worked into the shape itself, so a new scale means a new shape, while a mesh's triangle tree
 * is built once and serves every size. Cast narrows the ray by those bounds, and on a mesh asks
 * UvOn for the texture coordinate.
 */
#include "engine/physics/body.h"

#include "engine/render/mesh.h"
#include "engine/scene/node.h"

namespace bawl {
namespace {

// Bullet rounds every shape off by a margin; the default one is as big as a doll's finger.
constexpr float kMargin = 0.001f;
// Keeps a node flattened to zero on some axis from giving Bullet a shape without size.
constexpr float kSmallestScale = 1e-4f;
constexpr float kRayPadding = 0.05f;

btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

// The nearest hit, and on a mesh the triangle that it is on.
struct NearestHit : btCollisionWorld::ClosestRayResultCallback {
  using ClosestRayResultCallback::ClosestRayResultCallback;
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    const btScalar fraction = ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
    // Bullet reports a further triangle only when it is nearer, so the last one noted belongs to
    // the nearest hit. Shapes without triangles bring no shape info and leave -1.
    if (result.m_localShapeInfo) triangle = result.m_localShapeInfo->m_triangleIndex;
    return fraction;
  }
  int triangle = -1;
};

}  // namespace

Body::Body(const ColliderShape& form) : form(form) {
  const auto* meshShape = std::get_if<MeshShape>(&form);
  if (!meshShape || !meshShape->mesh || meshShape->mesh->indices().empty()) return;
  const auto indices = meshShape->mesh->indices();
  const auto corner = [&](size_t i) { return ToBullet(meshShape->mesh->vertices()[indices[i]].position); };
  // Triangle n is made of indices 3n to 3n + 2, an order that UvOn relies on. Indices left over at
  // the end are ignored: seven make two triangles.
  for (size_t i = 0; i + 2 < indices.size(); i += 3) triangles.addTriangle(corner(i), corner(i + 1), corner(i + 2));
  unscaledMesh = std::make_unique<btBvhTriangleMeshShape>(&triangles, false);
}

void Body::Follow(const Node& node) {
  if (std::exchange(poseVersion, node.PoseVersion()) == poseVersion && shape) return;
  const Vec3 nodeScale = glm::max(glm::abs(node.Scale()), kSmallestScale);
  // The stored scale starts at zero, below the smallest allowed, so the first call is sure to
  // build a shape. The lines below use the centre and the shape that Resize sets, so they have to
  // follow it.
  if (std::exchange(scale, nodeScale) != nodeScale) Resize();
  worldToNode = glm::inverse(node.WorldMatrix());
  const Quat turn = node.Rotation();
  placed.setWorldTransform(btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w), ToBullet(node.ToWorld(center))));
  btVector3 min, max;
  shape->getAabb(placed.getWorldTransform(), min, max);
  bounds = {FromBullet(min), FromBullet(max)};
}

void Body::Resize() {
  if (const auto* box = std::get_if<BoxShape>(&form)) {
    shape = std::make_unique<btBoxShape>(ToBullet(box->size * scale / 2.0f));
    shape->setMargin(kMargin);
    center = box->center;
  } else if (const auto* sphere = std::get_if<SphereShape>(&form)) {
    // Bullet's sphere cannot be stretched, so the largest axis decides: a radius of 0.5 at scale
    // (1, 2, 1) becomes 1.
    shape = std::make_unique<btSphereShape>(sphere->radius * std::max({scale.x, scale.y, scale.z}));
    center = sphere->center;
  } else if (const auto* cylinder = std::get_if<CylinderShape>(&form)) {
    const float radius = cylinder->radius * std::max(scale.x, scale.z);
    shape = std::make_unique<btCylinderShape>(btVector3(radius, cylinder->height * scale.y / 2, radius));
    shape->setMargin(kMargin);
    center = cylinder->center;
  } else if (unscaledMesh) {
    shape = std::make_unique<btScaledBvhTriangleMeshShape>(unscaledMesh.get(), ToBullet(scale));
  } else {
    shape = std::make_unique<btEmptyShape>();
  }
  // The collision object keeps a bare pointer, and the shape it had before was freed above.
  placed.setCollisionShape(shape.get());
}

std::optional<Body::Hit> Body::Cast(const Ray& ray, float maxDistance) {
  // Bullet's rays are segments, and less exact the longer they are: give it only the stretch around this shape.
  const float middle = glm::dot(bounds.Center() - ray.origin, ray.direction);
  // Half the box's diagonal, so the stretch covers it from any angle. For a unit box 10 ahead,
  // reach is about 0.916 and the ray is tested from 9.084 to 10.916.
  const float reach = glm::length(bounds.Size()) / 2 + kRayPadding;
  const float near = std::max(0.0f, middle - reach);
  const float far = std::min(maxDistance, middle + reach);
  if (far <= near || glm::distance(ray.At(middle), bounds.Center()) > reach) return std::nullopt;

  const btTransform from(btQuaternion::getIdentity(), ToBullet(ray.At(near)));
  const btTransform to(btQuaternion::getIdentity(), ToBullet(ray.At(far)));
  NearestHit result(from.getOrigin(), to.getOrigin());
  btCollisionWorld::rayTestSingle(from, to, &placed, shape.get(), placed.getWorldTransform(), result);
  if (!result.hasHit()) return std::nullopt;
  Hit hit{glm::mix(near, far, result.m_closestHitFraction), FromBullet(result.m_hitNormalWorld)};
  if (result.triangle >= 0 && unscaledMesh) hit.uv = UvOn(result.triangle, ray);
  return hit;
}

// Where the ray crosses the triangle's plane, in the triangle's own corners' weights, in the mesh's own space.
Vec2 Body::UvOn(int triangle, const Ray& ray) const {
  const Mesh& mesh = *std::get<MeshShape>(form).mesh;
  const auto indices = mesh.indices();
  const Vertex* corner[3];
  for (int i = 0; i < 3; ++i) corner[i] = &mesh.vertices()[indices[3 * triangle + i]];
  const Vec3 origin = TransformPoint(worldToNode, ray.origin);
  const Vec3 direction = TransformVector(worldToNode, ray.direction);
  const Vec3 side1 = corner[1]->position - corner[0]->position;
  const Vec3 side2 = corner[2]->position - corner[0]->position;
  const Vec3 across = glm::cross(direction, side2);
  const float determinant = glm::dot(side1, across);
  // Here the ray runs along the triangle's plane, and dividing would give no useful weights.
  if (std::abs(determinant) < kEpsilon * kEpsilon) return corner[0]->uv;
  const Vec3 fromCorner = origin - corner[0]->position;
  const float u = glm::dot(fromCorner, across) / determinant;
  const float v = glm::dot(direction, glm::cross(fromCorner, side1)) / determinant;
  return corner[0]->uv * (1 - u - v) + corner[1]->uv * u + corner[2]->uv * v;
}

}  // namespace bawl
