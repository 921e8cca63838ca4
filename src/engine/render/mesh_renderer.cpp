/*
 * Keeps a mesh together with its materials and turns them into a MeshDraw on request. Pose works
 * out the joint matrices that the draw and BoundsOf then read, and the draw points into this
 * renderer's own lists.
 */
#include "engine/render/mesh_renderer.h"

#include <stdexcept>

#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "platform/log.h"

namespace bawl {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> mesh, MaterialList materials)
    : mesh_(std::move(mesh)), materials_(std::move(materials)) {}

void MeshRenderer::SetMesh(std::shared_ptr<Mesh> mesh) {
  mesh_ = std::move(mesh);
  // Pose looks joints up again only when their number differs, so a new mesh with as many joints
  // would otherwise follow the old one's nodes.
  joints_.clear();
}

void MeshRenderer::SetSharedMaterials(MaterialList materials) {
  materials_ = std::move(materials);
  ownMaterials_.clear();
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (materials_.empty()) materials_.emplace_back();
  materials_.front() = std::move(material);
}

Material& MeshRenderer::material(size_t index) {
  if (index >= materials_.size() || !materials_[index]) {
    throw std::out_of_range(fmt::format("{} has no material {}", node().name, index));
  }
  ownMaterials_.resize(materials_.size());
  // Equal pointers mean that this section already has its own copy, so later calls return the same
  // one.
  if (materials_[index] != ownMaterials_[index]) {
    const std::shared_ptr<Material> shared = materials_[index], own = std::make_shared<Material>(*shared);
    for (size_t i = 0; i < materials_.size(); ++i) {
      // Sections holding A, B, A become A', B, A' after a call for index 0. `shared` is a copy of
      // the pointer because this loop overwrites the entry it came from.
      if (materials_[i] == shared) materials_[i] = ownMaterials_[i] = own;
    }
  }
  return *materials_[index];
}

MeshDraw MeshRenderer::Pose() {
  const Mat4 objectToWorld = node().WorldMatrix();
  if (joints_.size() != mesh_->joints().size()) FindJoints();
  jointMatrices_.resize(joints_.size());
  for (size_t i = 0; i < joints_.size(); ++i) {
    // A joint without a node moves its vertices with the renderer's own node, as if they were
    // rigid.
    jointMatrices_[i] = joints_[i] ? joints_[i]->WorldMatrix() * mesh_->joints()[i].meshToJoint : objectToWorld;
  }
  return {.mesh = mesh_.get(), .materials = materials_, .objectToWorld = objectToWorld, .joints = jointMatrices_};
}

Bounds MeshRenderer::BoundsOf(const MeshDraw& pose) const {
  if (pose.joints.empty()) return mesh_->bounds().Transformed(pose.objectToWorld);
  Bounds bounds;
  // A vertex with two joints ends up between the places where each alone would put it, so a box
  // around both joints' moved boxes holds it too.
  for (size_t i = 0; i < pose.joints.size(); ++i) {
    const Bounds& reach = mesh_->joints()[i].reach;
    if (!reach.IsEmpty()) bounds.Include(reach.Transformed(pose.joints[i]));
  }
  return bounds;
}

void MeshRenderer::WhenActivated() { engine().renderer().world().meshes.push_back(this); }

void MeshRenderer::WhenDeactivated() { std::erase(engine().renderer().world().meshes, this); }

// With no skeleton, the mesh stays in the pose that it was modelled in.
void MeshRenderer::FindJoints() {
  joints_.clear();
  for (const Joint& joint : mesh_->joints()) {
    joints_.emplace_back(skeleton ? skeleton->Find(joint.name) : nullptr);
    if (skeleton && !joints_.back()) log::Fault("{} has no joint {} for {}", skeleton->name, joint.name, mesh_->name());
  }
}

}  // namespace bawl
