/*
 * Pairs the getters and setters of a node into properties for tweens. Each property refers to the
 * node without owning it, so it must not be used once the node is gone.
 */
#include "engine/tween/property.h"

namespace bawl {

Property<Vec3> PositionOf(Node& node) { return PropertyOf(node, &Node::Position, &Node::SetPosition); }

Property<Vec3> LocalPositionOf(Node& node) { return PropertyOf(node, &Node::LocalPosition, &Node::SetLocalPosition); }

Property<Quat> RotationOf(Node& node) { return PropertyOf(node, &Node::Rotation, &Node::SetRotation); }

Property<Quat> LocalRotationOf(Node& node) { return PropertyOf(node, &Node::LocalRotation, &Node::SetLocalRotation); }

Property<Vec3> LocalEulerOf(Node& node) { return PropertyOf(node, &Node::LocalEuler, &Node::SetLocalEuler); }

// Works on the local scale, so the value is relative to the parent.
Property<Vec3> ScaleOf(Node& node) {
  return PropertyOf(node, &Node::LocalScale, [](Node& target, Vec3 scale) { target.SetLocalScale(scale); });
}

}  // namespace bawl
