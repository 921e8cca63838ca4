/*
 * Cuts the draw of a whole mesh into runs of neighbouring sections that can share a call, and
 * works out which stretch of the index list each run covers.
 */
#include "engine/render/mesh_draw.h"

namespace bawl {

void SplitIntoRuns(const MeshDraw& whole, bool (*together)(const Material&, const Material&),
                   std::vector<MeshDraw>& runs) {
  const size_t count = std::min(whole.materials.size(), whole.mesh->sections().size());
  const auto seen = [&](size_t i) { return whole.materials[i] && whole.materials[i]->finish().color.a > 0; };
  for (size_t first = 0, end; first < count; first = end) {
    end = first + 1;
    if (!seen(first)) continue;
    // Section numbers count from the mesh's start, so a run beginning at 40 stops before 48 even
    // if all its materials agree.
    while (end < count && end % Mesh::kSlots != 0 && seen(end) &&
           together(*whole.materials[first], *whole.materials[end])) {
      ++end;
    }
    MeshDraw& run = runs.emplace_back(whole);
    run.firstSection = first;
    run.materials = whole.materials.subspan(first, end - first);
  }
}

MeshDraw::Triangles MeshDraw::Seen() const {
  const auto sections = mesh->sections().subspan(firstSection, materials.size());
  // The run's sections lie end to end. Starts of 30 and 90 with counts of 60 and 30 give (90 + 30
  // - 30) / 3 = 30 triangles. The run must not be empty.
  return {sections.front().firstIndex,
          (sections.back().firstIndex + sections.back().indexCount - sections.front().firstIndex) / 3};
}

MeshDraw::Triangles MeshDraw::Cast() const {
  const auto sections = mesh->sections().subspan(firstSection, materials.size());
  return {
      sections.front().firstShadowIndex,
      (sections.back().firstShadowIndex + sections.back().shadowIndexCount - sections.front().firstShadowIndex) / 3};
}

}  // namespace bawl
