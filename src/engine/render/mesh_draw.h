// One draw call's worth of a mesh: a run of sections whose materials differ only in finish.
#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace bawl {

struct MeshDraw {
  const Mesh* mesh = nullptr;
  std::span<const std::shared_ptr<Material>> materials;  // One for each section of the run.
  size_t firstSection = 0;
  Mat4 objectToWorld{1};
  std::span<const Mat4> joints;  // From the mesh to the world, for each joint of a skinned mesh.

  const Material& material() const { return *materials.front(); }

  // The stretch of the mesh's indices that the run takes, in triangles, as seen or in the shadow pass.
  struct Triangles {
    uint32_t firstIndex, count;
  };
  Triangles Seen() const;
  Triangles Cast() const;
};

// Adds `whole` to `runs`, cut wherever `together` says that two neighbours' materials cannot share a call. Sections
// with no material, or one that cannot be seen, are left out.
void SplitIntoRuns(const MeshDraw& whole, bool (*together)(const Material&, const Material&),
                   std::vector<MeshDraw>& runs);

}  // namespace bawl
