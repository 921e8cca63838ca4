// Where a Node is. World matrices are computed when asked for and kept until the node or one above it moves.
#include "engine/scene/node.h"

namespace bawl {

Node& Node::SetLocalPosition(Vec3 position) {
  return std::exchange(localPosition, position) == position ? *this : MarkMoved();
}

Node& Node::SetLocalRotation(Quat rotation) {
  return std::exchange(localRotation, rotation) == rotation ? *this : MarkMoved();
}

Node& Node::SetLocalScale(Vec3 scale) { return std::exchange(localScale, scale) == scale ? *this : MarkMoved(); }

Quat Node::Rotation() const { return parentNode ? parentNode->Rotation() * localRotation : localRotation; }

Vec3 Node::Scale() const { return parentNode ? parentNode->Scale() * localScale : localScale; }

Node& Node::SetPosition(Vec3 position) {
  return SetLocalPosition(parentNode ? parentNode->ToLocal(position) : position);
}

Node& Node::SetRotation(Quat rotation) {
  return SetLocalRotation(parentNode ? glm::normalize(glm::conjugate(parentNode->Rotation()) * rotation) : rotation);
}

const Mat4& Node::WorldMatrix() const {
  if (moved) {
    const Mat4 local = Compose(localPosition, localRotation, localScale);
    worldMatrix = parentNode ? parentNode->WorldMatrix() * local : local;
    moved = false;
    ++poseVersion;
  }
  return worldMatrix;
}

uint32_t Node::PoseVersion() const {
  WorldMatrix();
  return poseVersion;
}

Vec3 Node::ToLocal(Vec3 worldPoint) const {
  const Mat3 axes(WorldMatrix());
  // Things are scaled to nothing while they pop in or out; every point inside is then the same one.
  if (std::abs(glm::determinant(axes)) < 1e-30f) return Vec3(0);
  return glm::inverse(axes) * (worldPoint - Position());
}

Node& Node::MarkMoved() {
  if (!std::exchange(moved, true)) {
    for (const auto& child : children) child->MarkMoved();
  }
  return *this;
}

}  // namespace bawl
