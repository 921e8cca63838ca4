/*
 * Joins the sections of a mesh into one vertex list and one index list, checking every index and
 * joint on the way. Seen triangles come first in the index list, and separate shadow triangles, if
 * there are any, follow them. The other methods find a section's data through the ranges recorded
 * by the constructor.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/model_asset.h"
#include "engine/resources/resources.h"

namespace bawl {

Mesh::Mesh(std::string name, std::span<const Geometry> sections, std::vector<Joint> joints)
    : name_(std::move(name)), joints_(std::move(joints)) {
  if (joints_.size() > kMaxJoints) throw std::runtime_error("Mesh " + name_ + " has too many joints");
  // Appends a section's triangles to the index list, and says where they start.
  const auto append = [this](const std::vector<uint32_t>& indices, uint32_t firstVertex, uint32_t vertexCount) {
    if (indices.size() % 3 != 0) throw std::runtime_error("Mesh " + name_ + " has an unfinished triangle");
    const auto first = static_cast<uint32_t>(indices_.size());
    for (const uint32_t index : indices) {
      // Indices count from the section's own first vertex, so they are checked before being
      // shifted; afterwards a bad one could land on a neighbour's vertex unnoticed.
      if (index >= vertexCount) throw std::runtime_error("Mesh " + name_ + " names a vertex that it lacks");
      indices_.push_back(firstVertex + index);
    }
    return first;
  };
  for (const Geometry& geometry : sections) {
    const auto firstVertex = static_cast<uint32_t>(vertices_.size());
    const auto vertexCount = static_cast<uint32_t>(geometry.vertices.size());
    const uint32_t firstIndex = append(geometry.indices, firstVertex, vertexCount);
    const auto indexCount = static_cast<uint32_t>(geometry.indices.size());
    // The shadow range starts out equal to the seen one, which is what stays if no section has a
    // cut of its own.
    sections_.push_back({firstIndex, indexCount, firstVertex, vertexCount, firstIndex, indexCount});
    for (Vertex vertex : geometry.vertices) {
      if (!joints_.empty()) {
        if (std::max(vertex.joints.x, vertex.joints.y) >= joints_.size()) {
          throw std::runtime_error("Mesh " + name_ + " names a joint that it lacks");
        }
        // Each joint's reach grows to hold the vertices it moves, in mesh space. The second joint
        // counts only if it has weight.
        joints_[vertex.joints.x].reach.Include(vertex.position);
        if (vertex.secondJointWeight > 0) joints_[vertex.joints.y].reach.Include(vertex.position);
      }
      // The section has already been pushed, so its index is the size less one. Slots repeat after
      // kSlots sections.
      vertex.slot = (sections_.size() - 1) % kSlots;
      bounds_.Include(vertex.position);
      vertices_.push_back(vertex);
    }
  }
  // Taken before any shadow triangles are appended, so it covers only the seen ones.
  seenIndexCount_ = indices_.size();

  // A run of sections is one stretch of indices in either pass, so once one section has a cut of its own, every
  // section's shadow triangles follow the seen ones, in order.
  if (std::ranges::all_of(sections, [](const Geometry& geometry) { return geometry.shadowIndices.empty(); })) return;
  for (size_t i = 0; i < sections.size(); ++i) {
    const Geometry& geometry = sections[i];
    Section& section = sections_[i];
    // With sections of 6 and 12 indices, of which only the second has a cut, of 3, the seen ones
    // fill 0 to 17 and the shadow ones 18 to 23 and 24 to 26.
    const std::vector<uint32_t>& cast = geometry.shadowIndices.empty() ? geometry.indices : geometry.shadowIndices;
    section.firstShadowIndex = append(cast, section.firstVertex, section.vertexCount);
    section.shadowIndexCount = static_cast<uint32_t>(cast.size());
  }
}

// Gives the joint that alone moves the whole section, or null if there are several, no joints or
// no vertices. The pointer leads into this mesh and is valid only as long as it lives.
const Joint* Mesh::SoleJoint(size_t section) const {
  const Section& part = sections_.at(section);
  if (joints_.empty() || part.vertexCount == 0) return nullptr;
  const uint8_t joint = vertices_[part.firstVertex].joints.x;
  for (const Vertex& vertex : vertices().subspan(part.firstVertex, part.vertexCount)) {
    // A second joint is harmless if it has no weight or is the same as the first.
    if (vertex.joints.x != joint || (vertex.secondJointWeight > 0 && vertex.joints.y != joint)) return nullptr;
  }
  return &joints_[joint];
}

std::shared_ptr<Mesh> Mesh::Load(Resources& resources, const std::string& path) {
  const auto model = resources.Load<ModelAsset>(path);
  return model ? model->FirstMesh() : nullptr;
}

std::shared_ptr<Mesh> Mesh::Quad(Vec2 size) {
  Geometry quad{.vertices = {}, .indices = {0, 1, 2, 0, 2, 3}};
  // The corners run from bottom left through top left and top right to bottom right, centred on
  // the origin: a size of (2, 1) puts the first at (-1, -0.5).
  for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    quad.vertices.push_back({.position = Vec3((uv - 0.5f) * size, 0), .normal = -kForward, .uv = uv});
  }
  return std::make_shared<Mesh>("Quad", std::span(&quad, 1));
}

void Mesh::AppendSection(size_t section, const Mat4& matrix, Geometry& target) const {
  const Section& source = sections_[section];
  // The inverse transpose keeps normals perpendicular to their surface under uneven scaling. The
  // matrix must be invertible, so no axis may be scaled to zero.
  const Mat3 normalMatrix = glm::transpose(glm::inverse(Mat3(matrix)));
  const auto base = static_cast<uint32_t>(target.vertices.size());
  for (Vertex vertex : vertices().subspan(source.firstVertex, source.vertexCount)) {
    vertex.position = TransformPoint(matrix, vertex.position);
    vertex.normal = glm::normalize(normalMatrix * vertex.normal);
    target.vertices.push_back(vertex);
  }
  const bool mirrored = glm::determinant(Mat3(matrix)) < 0;
  for (uint32_t i = 0; i < source.indexCount; ++i) {
    // A mirroring matrix reverses the winding, and reading the list backwards turns it round
    // again: 0, 1, 2, 0, 2, 3 becomes 3, 2, 0, 2, 1, 0.
    const uint32_t from = source.firstIndex + (mirrored ? source.indexCount - 1 - i : i);
    // Stored indices count from the start of this mesh. With 10 vertices already in the target and
    // a section starting at vertex 4, index 6 becomes 10 + 6 - 4 = 12.
    target.indices.push_back(base + indices_[from] - source.firstVertex);
  }
}

}  // namespace bawl
