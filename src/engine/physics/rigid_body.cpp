/*
 * Ties a node to a Bullet rigid body. Which way the pose flows depends on `kinematic`: a kinematic
 * node is copied to its body before the step, and any other body is copied back to its node after
 * it. Rebuild makes the body from the node's collider, or from a unit box when there is none.
 * Pushes and new velocities do nothing before the body is first built or while it is kinematic.
 */
#include "engine/physics/rigid_body.h"

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/engine.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh.h"
#include "engine/scene/node.h"

namespace bawl {
namespace {

btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

// Bullet moves no triangle mesh, so a mesh moves as the box around it.
ColliderShape Movable(const ColliderShape& shape) {
  const auto* mesh = std::get_if<MeshShape>(&shape);
  if (!mesh || !mesh->mesh) return shape;
  const Bounds& bounds = mesh->mesh->bounds();
  return BoxShape{.size = bounds.Size(), .center = bounds.Center()};
}

}  // namespace

RigidBody::RigidBody() = default;

RigidBody::~RigidBody() = default;

void RigidBody::WhenActivated() {
  Rebuild();
  engine().physics().bodies.push_back(*this);
}

void RigidBody::WhenDeactivated() {
  if (inWorld) engine().physics().Dynamics().removeRigidBody(body.get());
  inWorld = false;
  std::erase(engine().physics().bodies, this);
}

void RigidBody::Rebuild() {
  auto& dynamics = engine().physics().Dynamics();
  // The world points to the old body, and that body to the old shape, so it has to leave before
  // both are replaced below.
  if (inWorld) dynamics.removeRigidBody(body.get());
  const Collider* collider = node().Get<Collider>();
  form = std::make_unique<Body>(Movable(collider ? collider->shape() : ColliderShape{}));
  form->Follow(node());
  builtScale = node().Scale();

  btCollisionShape& shape = form->Shape();
  // A weight of zero means immovable to Bullet, so a body that is not kinematic gets at least
  // 0.001 even if its mass is zero.
  const float weight = kinematic ? 0 : std::max(mass, 1e-3f);
  btVector3 inertia(0, 0, 0);
  if (weight > 0) shape.calculateLocalInertia(weight, inertia);
  btRigidBody::btRigidBodyConstructionInfo info(weight, nullptr, &shape, inertia);
  info.m_friction = friction;
  info.m_restitution = bounciness;
  info.m_linearDamping = drag;
  info.m_angularDamping = angularDrag;
  body = std::make_unique<btRigidBody>(info);
  body->setWorldTransform(form->object().getWorldTransform());
  if (kinematic) {
    body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    body->setActivationState(DISABLE_DEACTIVATION);
  }
  dynamics.addRigidBody(body.get());
  // Adding a body gives it the world's gravity, so this has to come after.
  if (!gravity) body->setGravity({0, 0, 0});
  inWorld = true;
}

void RigidBody::SetKinematic(bool kinematic) {
  if (std::exchange(this->kinematic, kinematic) == kinematic || !body) return;
  // Rebuild makes a new body at rest, so the velocity is read before it.
  const Vec3 keptVelocity = velocity();
  Rebuild();
  if (!kinematic) SetVelocity(keptVelocity);
}

void RigidBody::SetUseGravity(bool use) {
  gravity = use;
  if (!body) return;
  body->setGravity(use ? engine().physics().Dynamics().getGravity() : btVector3(0, 0, 0));
  // A sleeping body would not notice the change until something woke it.
  body->activate(true);
}

Vec3 RigidBody::velocity() const { return body ? FromBullet(body->getLinearVelocity()) : Vec3(0); }

void RigidBody::SetVelocity(Vec3 velocity) {
  if (!body || kinematic) return;
  body->setLinearVelocity(ToBullet(velocity));
  body->activate(true);
}

Vec3 RigidBody::angularVelocity() const { return body ? FromBullet(body->getAngularVelocity()) : Vec3(0); }

void RigidBody::AddImpulse(Vec3 impulse) {
  if (!body || kinematic) return;
  body->applyCentralImpulse(ToBullet(impulse));
  body->activate(true);
}

void RigidBody::AddImpulseAt(Vec3 impulse, Vec3 point) {
  if (!body || kinematic) return;
  // Bullet takes the point relative to the centre of mass, not in world space.
  body->applyImpulse(ToBullet(impulse), ToBullet(point) - body->getCenterOfMassPosition());
  body->activate(true);
}

void RigidBody::AddForce(Vec3 force) {
  if (!body || kinematic) return;
  body->applyCentralForce(ToBullet(force));
  body->activate(true);
}

void RigidBody::AddExplosionForce(float force, Vec3 point, float radius) {
  if (!body || kinematic || radius <= 0) return;
  btVector3 min, max;
  body->getAabb(min, max);
  // The push lands on the nearest point of the body's box, so a blast from off to one side can
  // also turn it.
  const Vec3 nearest = glm::clamp(point, FromBullet(min), FromBullet(max));
  const Vec3 middle = FromBullet(body->getCenterOfMassPosition());
  const float distance = glm::distance(point, middle);
  if (distance >= radius) return;
  // From inside the body the blast pushes straight out from its middle.
  const Vec3 away = distance > kEpsilon ? (middle - point) / distance : kUp;
  // The force fades evenly with the distance to the middle: 100 with a radius of 4 is 75 at a
  // distance of 1.
  body->applyForce(ToBullet(away * force * (1 - distance / radius)), ToBullet(nearest - middle));
  body->activate(true);
}

void RigidBody::BeforeStep() {
  if (!kinematic) return;
  // A node that was scaled needs a shape of the new size, and Bullet must let go of the old one before it goes.
  if (node().Scale() != builtScale) Rebuild();
  form->Follow(node());
  const btTransform& placed = form->object().getWorldTransform();
  body->setWorldTransform(placed);
  body->setInterpolationWorldTransform(placed);
}

void RigidBody::AfterStep() {
  if (kinematic) return;
  const btTransform& placed = body->getWorldTransform();
  const btQuaternion turn = placed.getRotation();
  const Quat rotation(turn.w(), turn.x(), turn.y(), turn.z());
  // Bullet's origin is the shape's middle, not the node. With a scaled centre of (0, 1, 0), an
  // unturned body at (0, 3, 0) puts its node at (0, 2, 0).
  node().SetRotation(rotation).SetPosition(FromBullet(placed.getOrigin()) - rotation * form->ScaledCenter());
}

}  // namespace bawl
