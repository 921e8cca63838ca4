// Draws a mesh where its node stands, with a material for each section; a section with no material is not drawn. A
// skinned mesh follows the nodes under `skeleton` that bear its joints' names, so any mesh made for the same skeleton
// can be swapped in.
#pragma once

#include "engine/render/mesh_draw.h"
#include "engine/render/visual.h"

namespace bawl {

class MeshRenderer : public Visual {
 public:
  MeshRenderer() = default;
  MeshRenderer(std::shared_ptr<Mesh> mesh, MaterialList materials);

  bool castShadows = true;
  Ref<Node> skeleton;

  const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
  void SetMesh(std::shared_ptr<Mesh> mesh);

  // Changing one of these changes it for all its users.
  const MaterialList& sharedMaterials() const { return materials_; }
  std::shared_ptr<Material> sharedMaterial() const { return materials_.empty() ? nullptr : materials_.front(); }
  void SetSharedMaterials(MaterialList materials);
  // Replaces the first material.
  void SetSharedMaterial(std::shared_ptr<Material> material);
  // This renderer's own copy of a material, made on the first call and taken by every section that shared it. Throws
  // when there is no such material.
  Material& material(size_t index = 0);

  // The whole mesh as it stands now. There must be a mesh. Good until the next call.
  MeshDraw Pose();
  // The box in the world around a pose of this renderer, or around its present one.
  Bounds BoundsOf(const MeshDraw& pose) const;
  Bounds bounds() { return mesh_ ? BoundsOf(Pose()) : Bounds(); }

  // For static scenery: whether it may draw this mesh as part of its own, and whether it does.
  bool canMerge = true;
  bool merged = false;

 protected:
  void WhenActivated() override;
  void WhenDeactivated() override;

 private:
  void FindJoints();

  std::shared_ptr<Mesh> mesh_;
  MaterialList materials_;
  MaterialList ownMaterials_;
  std::vector<Ref<Node>> joints_;
  std::vector<Mat4> jointMatrices_;
};

using SkinnedMeshRenderer = MeshRenderer;

}  // namespace bawl
