/*
 * Each Refresh gathers the meshes that may merge, hashes what their merging depends on, and
 * rebuilds the batches only when that hash differs from the last. An unmerged mesh waits in
 * newcomers_ for one refresh before it is gathered. A member that moves or goes inactive loses
 * canMerge, which leaves it out of the gathering and so changes the hash.
 */
#include "engine/render/static_scenery.h"

#include <map>
#include <tuple>

#include "engine/engine.h"
#include "engine/render/hash.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace bawl {
namespace {

// One missing or blended material keeps the whole renderer out, because `merged` is a single flag
// for all its sections.
bool CanMerge(const MeshRenderer& renderer) {
  const auto opaque = [](const auto& material) { return material && material->blend() == Blend::Opaque; };
  return renderer.canMerge && renderer.mesh() && renderer.mesh()->joints().empty() &&
         std::ranges::all_of(renderer.sharedMaterials(), opaque);
}

// A batch in the making: sections[i] collects the geometry drawn with batch.materials[i], so the
// two lists must grow together.
struct Draft {
  StaticScenery::Batch batch;
  std::vector<Geometry> sections;

  Geometry& SectionFor(const std::shared_ptr<Material>& material) {
    const size_t index = std::ranges::find(batch.materials, material) - batch.materials.begin();
    // A material not found gives the index one past the last, which is where its new section goes.
    if (index == sections.size()) {
      batch.materials.push_back(material);
      sections.emplace_back();
    }
    return sections[index];
  }
};

}  // namespace

void StaticScenery::Refresh() {
  // This must come before the gathering below, where CanMerge reads the flag.
  for (const auto& [renderer, objectToWorld] : members_) {
    if (renderer && (!renderer->IsActive() || renderer->node().WorldMatrix() != objectToWorld)) {
      renderer->canMerge = false;
    }
  }

  std::vector<MeshRenderer*> renderers;
  std::vector<Newcomer> newcomers;
  size_t signature = 0;
  for (MeshRenderer* renderer : engine().renderer().world().meshes) {
    if (!renderer->node().IsInside(node()) || !CanMerge(*renderer)) continue;
    // A mesh joins once it has stood still from one frame to the next. Many are set moving in their first frame, and
    // each of those would otherwise have everything merged, and its shadows drawn, a second time.
    if (!renderer->merged) {
      const Mat4& objectToWorld = renderer->node().WorldMatrix();
      const auto seen = std::ranges::find(newcomers_, renderer, &Newcomer::renderer);
      if (seen == newcomers_.end()) {
        newcomers.push_back({renderer, objectToWorld});
        continue;
      }
      if (seen->objectToWorld != objectToWorld) {
        renderer->canMerge = false;
        continue;
      }
    }
    renderers.push_back(renderer);
    // The matrix is not hashed, since a member that moved has been dropped above. With nothing
    // gathered the signature stays 0, as signature_ starts, so an empty scenery does not merge.
    HashInto(signature, renderer, renderer->mesh(), renderer->castShadows, renderer->node().layer);
    for (const auto& material : renderer->sharedMaterials()) HashInto(signature, material);
  }
  newcomers_ = std::move(newcomers);
  if (std::exchange(signature_, signature) != signature) Merge(renderers);
}

void StaticScenery::Merge(std::span<MeshRenderer* const> renderers) {
  // All old members are unmarked first, as some may not be among the new renderers.
  for (const Member& member : std::exchange(members_, {})) {
    if (member.renderer) member.renderer->merged = false;
  }

  // Drafts keep the order of their first use, so that a run draws the same pixels every time.
  std::vector<Draft> drafts;
  std::map<std::tuple<int, int, bool, Layer, bool, size_t>, size_t> draftIndices;
  for (MeshRenderer* renderer : renderers) {
    const MeshDraw pose = renderer->Pose();
    const Bounds bounds = renderer->BoundsOf(pose);
    // With a cellSize of 4, a centre at x = 5 gives 1.25 and so cell 1, and one at x = 7 gives
    // 1.75 and so cell 2. Height plays no part in the key.
    const glm::ivec3 cell(glm::round(bounds.Center() / cellSize));
    const float size = glm::length(bounds.Size());
    const Layer layer = renderer->node().layer;
    // A section without a material, or a material without a section, is passed over.
    for (size_t i = 0; i < std::min(pose.materials.size(), pose.mesh->sections().size()); ++i) {
      // One mesh may feed several drafts, as its materials may differ in batchKey. A new key gets
      // the index that the push_back below is about to fill.
      const auto [entry, isNew] = draftIndices.try_emplace(
          {cell.x, cell.z, size > largePart, layer, renderer->castShadows, pose.materials[i]->batchKey()},
          drafts.size());
      if (isNew) drafts.push_back({.batch = {.layer = layer, .castShadows = renderer->castShadows}});
      Draft& draft = drafts[entry->second];
      draft.batch.partSize = std::max(draft.batch.partSize, size);
      pose.mesh->AppendSection(i, pose.objectToWorld, draft.SectionFor(pose.materials[i]));
    }
    renderer->merged = true;
    members_.push_back({renderer, pose.objectToWorld});
  }

  batches_.clear();
  for (Draft& draft : drafts) {
    draft.batch.mesh = std::make_shared<Mesh>(node().name, draft.sections);
    batches_.push_back(std::move(draft.batch));
  }
}

void StaticScenery::WhenActivated() { engine().renderer().world().sceneries.push_back(this); }

void StaticScenery::WhenDeactivated() {
  std::erase(engine().renderer().world().sceneries, this);
  // A zero signature makes the scenery merge afresh once it is active again and has meshes to
  // gather. Merging nothing unmarks the members and empties the batches.
  signature_ = 0;
  newcomers_.clear();
  Merge({});
}

}  // namespace bawl
