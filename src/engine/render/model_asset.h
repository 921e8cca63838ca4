// A model file (binary glTF), converted to the engine's space: a tree of named nodes, some with a mesh and its
// materials. Every copy put into a scene shares those meshes and materials.
#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace bawl {

class Node;

class ModelAsset {
 public:
  struct Shape {
    std::shared_ptr<Mesh> mesh;
    MaterialList materials;
  };

  struct Part {
    std::string name;
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    int shape = -1;
    bool active = true;
    bool castShadows = true;
    std::vector<Part> children;
  };

  ModelAsset(std::string name, MaterialList materials, std::vector<Shape> shapes, std::vector<Part> roots);

  // Throws when the file is missing or malformed.
  static std::shared_ptr<ModelAsset> Load(Resources& resources, const std::string& path);

  // Adds a child to `parent`, named after the file unless `name` is given, and builds the model's nodes under it.
  Node& Instantiate(Node& parent, std::string name = {}) const;
  // Builds the model's nodes directly under `root`.
  void BuildUnder(Node& root) const;

  // These are empty when there is no such name.
  std::shared_ptr<Mesh> FindMesh(std::string_view name) const;
  MaterialList MaterialsOf(std::string_view meshName) const;
  std::shared_ptr<Material> FindMaterial(std::string_view name) const;

  // Throws when the model has no mesh.
  std::shared_ptr<Mesh> FirstMesh() const;
  const std::vector<Shape>& shapes() const { return shapes_; }

 private:
  const Shape* FindShape(std::string_view meshName) const;
  void Build(const Part& part, Node& parent, Node& root) const;

  std::string name_;
  MaterialList materials_;  // Also those that no mesh wears yet.
  std::vector<Shape> shapes_;
  std::vector<Part> roots_;
};

// Adds a copy of models/<path>.glb under `parent`, named after the file. A missing model leaves that node empty.
Node& PlaceModel(Node& parent, const std::string& path, Vec3 position = {});

}  // namespace bawl
