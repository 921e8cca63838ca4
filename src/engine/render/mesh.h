// Triangles, in sections that each take one material. A mesh does not change once it is made. Seen from outside, a
// triangle a, b, c runs clockwise, so cross(b - a, c - a) points outward.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/render/gpu_resource.h"
#include "engine/render/image.h"

namespace bawl {

class Resources;

struct Vertex {
  Vec3 position{0};
  Vec3 normal{0, 1, 0};
  Vec2 uv{0};
  Pixel color{255};  // Multiplies the material's colour; alpha is how open the spot is to light.
  glm::u8vec2 joints{0};
  uint8_t secondJointWeight = 0;  // Out of 255; the first joint has the rest.
  uint8_t slot = 0;               // Set by the mesh: which of a draw call's finishes this vertex takes.
};

// A node of a skeleton that bends a mesh.
struct Joint {
  std::string name;
  Mat4 meshToJoint{1};  // In the pose that the mesh was modelled in.
  Bounds reach;         // Set by the mesh: the box around the vertices that this joint moves.
};

// Triangles on their way into a mesh.
struct Geometry {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  // A coarser cut of the same vertices that the sun sees much as it sees the whole; empty to cast the whole.
  std::vector<uint32_t> shadowIndices;
};

class Mesh : public GpuResource {
 public:
  // A stretch of the mesh's indices, and the stretch of vertices that they alone use. The shadow pass draws the
  // section's shadow stretch instead, which holds the same triangles unless its geometry had a coarser cut for it.
  struct Section {
    uint32_t firstIndex, indexCount;
    uint32_t firstVertex, vertexCount;
    uint32_t firstShadowIndex, shadowIndexCount;
  };

  // What one draw call has room for; lit.glsl and skin.glsl hold the same numbers.
  static constexpr size_t kSlots = 48;
  static constexpr size_t kMaxJoints = 24;

  // One section for each geometry. Throws when an index names no vertex, or a vertex no joint.
  Mesh(std::string name, std::span<const Geometry> sections, std::vector<Joint> joints = {});

  // The first mesh of a model file.
  static std::shared_ptr<Mesh> Load(Resources& resources, const std::string& path);

  // A rectangle about the origin that faces a camera looking along z, with UVs from 0 to 1.
  static std::shared_ptr<Mesh> Quad(Vec2 size);

  const std::string& name() const { return name_; }
  const Bounds& bounds() const { return bounds_; }
  std::span<const Vertex> vertices() const { return vertices_; }
  // The triangles as seen.
  std::span<const uint32_t> indices() const { return std::span(indices_).first(seenIndexCount_); }
  // The seen triangles followed by those that only the shadow pass draws, as the device holds them.
  std::span<const uint32_t> allIndices() const { return indices_; }
  std::span<const Section> sections() const { return sections_; }
  // Empty for a rigid mesh.
  std::span<const Joint> joints() const { return joints_; }
  // The joint that alone moves every vertex of a section, or null. Such a section is a part that a renderer can leave
  // undrawn by itself.
  const Joint* SoleJoint(size_t section) const;

  // Adds one section to `target`, moved by `matrix`.
  void AppendSection(size_t section, const Mat4& matrix, Geometry& target) const;

 private:
  std::string name_;
  Bounds bounds_;
  std::vector<Vertex> vertices_;
  std::vector<uint32_t> indices_;
  size_t seenIndexCount_ = 0;
  std::vector<Section> sections_;
  std::vector<Joint> joints_;
};

}  // namespace bawl
