// A body that Bullet moves: it falls, is pushed and knocks into other bodies. It takes its shape from the Collider on
// its node, as the node is scaled when the body is switched on (a mesh stands in as the box around it).
//
// A kinematic body goes where its node is put and pushes dynamic ones out of the way; a dynamic one moves its node, in
// the fixed step. A body that stays kinematic is a floor or a wall to the others.
//
//   auto& block = node.Add<RigidBody>();         block.SetKinematic(false);
//   block.AddExplosionForce(500, blast, 10);
#pragma once

#include <memory>

#include "engine/math.h"
#include "engine/scene/component.h"

class btRigidBody;

namespace bawl {

class Body;

class RigidBody : public Component {
 public:
  RigidBody();
  ~RigidBody() override;

  // Kilograms; taken when the body becomes dynamic.
  float mass = 1;
  float friction = 0.6f;
  float bounciness = 0.1f;
  // Slows it down as air would, per second.
  float drag = 0.05f;
  float angularDrag = 0.2f;

  bool isKinematic() const { return kinematic; }
  void SetKinematic(bool kinematic);
  bool usesGravity() const { return gravity; }
  void SetUseGravity(bool use);

  Vec3 velocity() const;
  void SetVelocity(Vec3 velocity);
  Vec3 angularVelocity() const;  // Radians a second, about each axis.

  // On a dynamic body: a change of momentum now, or a force through the next fixed step. At a point in the world, the
  // body also turns.
  void AddImpulse(Vec3 impulse);
  void AddImpulseAt(Vec3 impulse, Vec3 point);
  void AddForce(Vec3 force);
  // Pushes the body away from `point` with `force` at the point, falling off to nothing at `radius`, through the
  // next fixed step. The push meets the body's side nearest the blast, so what is blown away also tumbles.
  void AddExplosionForce(float force, Vec3 point, float radius);

 private:
  friend class Physics;

  void WhenActivated() override;
  void WhenDeactivated() override;
  // Before a step: a kinematic body is moved to its node. After it: a dynamic one moves its node.
  void BeforeStep();
  void AfterStep();
  void Rebuild();

  std::unique_ptr<Body> form;
  std::unique_ptr<btRigidBody> body;
  Vec3 builtScale{0};  // The node's scale that the shape was made for.
  bool kinematic = true;
  bool gravity = true;
  bool inWorld = false;
};

}  // namespace bawl
