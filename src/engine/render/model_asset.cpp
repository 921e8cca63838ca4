/*
 * Holds a loaded model and builds copies of its node tree in a scene. Build walks the parts from
 * the root down, making a node for each and a renderer where the part has a shape. The lookups by
 * name return the first match.
 */
#include "engine/render/model_asset.h"

#include <stdexcept>

#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"

namespace bawl {

ModelAsset::ModelAsset(std::string name, MaterialList materials, std::vector<Shape> shapes, std::vector<Part> roots)
    : name_(std::move(name)), materials_(std::move(materials)), shapes_(std::move(shapes)), roots_(std::move(roots)) {}

Node& ModelAsset::Instantiate(Node& parent, std::string name) const {
  Node& root = parent.AddChild(name.empty() ? name_ : std::move(name));
  BuildUnder(root);
  return root;
}

void ModelAsset::BuildUnder(Node& root) const {
  for (const Part& part : roots_) Build(part, root, root);
}

std::shared_ptr<Mesh> ModelAsset::FindMesh(std::string_view name) const {
  const Shape* shape = FindShape(name);
  return shape ? shape->mesh : nullptr;
}

MaterialList ModelAsset::MaterialsOf(std::string_view meshName) const {
  const Shape* shape = FindShape(meshName);
  return shape ? shape->materials : MaterialList();
}

std::shared_ptr<Material> ModelAsset::FindMaterial(std::string_view name) const {
  // The name is read through each pointer, so the list must hold no null material.
  const auto found = std::ranges::find(materials_, name, &Material::name);
  return found == materials_.end() ? nullptr : *found;
}

std::shared_ptr<Mesh> ModelAsset::FirstMesh() const {
  if (shapes_.empty()) throw std::runtime_error("Model " + name_ + " has no mesh");
  return shapes_.front().mesh;
}

const ModelAsset::Shape* ModelAsset::FindShape(std::string_view meshName) const {
  const auto found = std::ranges::find_if(shapes_, [&](const Shape& shape) { return shape.mesh->name() == meshName; });
  // The pointer leads into `shapes_`, which no method changes after construction.
  return found == shapes_.end() ? nullptr : &*found;
}

void ModelAsset::Build(const Part& part, Node& parent, Node& root) const {
  Node& node = parent.AddChild(part.name);
  node.SetActive(part.active);
  node.SetLocalPosition(part.position);
  node.SetLocalRotation(part.rotation);
  node.SetLocalScale(part.scale);
  // A negative shape marks a plain node. Any other value must be a valid place in `shapes_`, as it
  // is not checked here.
  if (part.shape >= 0) {
    auto& renderer = node.Add<MeshRenderer>(shapes_[part.shape].mesh, shapes_[part.shape].materials);
    renderer.castShadows = part.castShadows;
    // Joints are sought by name under this copy's root, so two copies of a model bend
    // independently. Their nodes may not be built yet, which does no harm because the renderer
    // looks for them only when it is posed.
    renderer.skeleton = &root;
  }
  for (const Part& child : part.children) Build(child, node, root);
}

Node& PlaceModel(Node& parent, const std::string& path, Vec3 position) {
  // The node is added before the model is loaded, so callers get one either way. A path of
  // "props/crate" names it "crate" and loads "models/props/crate.glb".
  Node& root = parent.AddChild(std::filesystem::path(path).filename(), position);
  if (const auto model = parent.engine().resources().Load<ModelAsset>("models/" + path + ".glb"))
    model->BuildUnder(root);
  return root;
}

}  // namespace bawl
