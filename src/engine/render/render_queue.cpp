/*
 * Sorts out what one camera draws and what casts shadows for it. Gather tests static batches and
 * moving renderers against the camera's view and the sun's separately, splits those that pass into
 * runs, adds the painters in the world, and sorts at the end. ScreenPainters serves the stages
 * drawn in pixels and uses none of the gathered lists.
 */
#include "engine/render/render_queue.h"

#include "engine/render/camera.h"
#include "engine/render/static_scenery.h"
#include "engine/scene/node.h"

namespace bawl {
namespace {

bool LookAlike(const Material& a, const Material& b) { return a.batchKey() == b.batchKey(); }

// Shadow runs ignore the other differences between materials, so sections that need separate calls
// when seen may be cast in one.
bool CastAlike(const Material& a, const Material& b) {
  return a.blend() == b.blend() && a.doubleSided() == b.doubleSided();
}

void AddCaster(const MeshDraw& whole, std::vector<MeshDraw>& casters) {
  const size_t before = casters.size();
  SplitIntoRuns(whole, CastAlike, casters);
  // The sun's pass draws whole meshes, so a surface that hides a share of itself would cast the shadow of all of it.
  const auto seeThrough = [](const MeshDraw& run) {
    const Material& material = run.material();
    return material.blend() != Blend::Opaque || material.HasKeyword("CUT_OFF") || material.HasKeyword("DISSOLVE");
  };
  // Only the runs added by this call are tested; those before `before` passed in earlier calls.
  casters.erase(std::remove_if(casters.begin() + before, casters.end(), seeThrough), casters.end());
}

}  // namespace

void RenderQueue::Gather(const RenderWorld& world, const Camera& camera, const View& view,
                         const std::optional<Mat4>& worldToSun) {
  opaque.clear();
  blended.clear();
  staticCasters.clear();
  movingCasters.clear();
  movingCasterBounds.clear();
  // A culling matrix set on the camera changes only what counts as in view; distances are still
  // measured from the view's position.
  const Mat4 worldToClip = camera.cullingMatrix.value_or(view.WorldToClip());
  // With no sun matrix nothing counts as in the sun, and the caster lists stay empty.
  const auto inSun = [&](const Bounds& bounds) { return worldToSun && IsInView(bounds, *worldToSun); };

  for (const StaticScenery* scenery : world.sceneries) {
    for (const StaticScenery::Batch& batch : scenery->batches()) {
      if (!camera.Sees(batch.layer)) continue;
      // The object matrix stays at identity and the mesh's bounds are used as they are, because a
      // batch's vertices are already in world space.
      const MeshDraw whole{.mesh = batch.mesh.get(), .materials = batch.materials};
      const Bounds& bounds = batch.mesh->bounds();
      if (IsInView(bounds, worldToClip)) AddSeen(whole, bounds, batch.partSize, nullptr, view.position);
      if (batch.castShadows && inSun(bounds)) AddCaster(whole, staticCasters);
    }
  }
  for (MeshRenderer* renderer : world.meshes) {
    // Merged renderers are drawn as part of static scenery, so taking them here would draw them
    // twice. The mesh must be checked before Pose, which needs one.
    if (renderer->merged || !renderer->mesh() || !camera.Sees(renderer->node().layer)) continue;
    const MeshDraw whole = renderer->Pose();
    const Bounds bounds = renderer->BoundsOf(whole);
    if (IsInView(bounds, worldToClip)) AddSeen(whole, bounds, glm::length(bounds.Size()), renderer, view.position);
    if (renderer->castShadows && inSun(bounds)) {
      const size_t before = movingCasters.size();
      AddCaster(whole, movingCasters);
      // One box stands for all the runs of a renderer, so this list can be shorter than
      // `movingCasters`. A renderer whose runs were all dropped adds none.
      if (movingCasters.size() > before) movingCasterBounds.push_back(bounds);
    }
  }
  for (Painter* painter : world.painters) {
    if (painter->stage != PaintStage::InWorld || !camera.Sees(painter->node().layer)) continue;
    const float distance = glm::distance(view.position, painter->node().Position());
    blended.push_back(
        {.painter = painter, .order = {painter->sortingLayer, painter->sortingOrder, -distance, blended.size()}});
  }
  // The last number in each order is the list's size when the item was added, so no two are equal
  // and the sort need not be stable.
  std::ranges::sort(opaque, {}, &Item::order);
  std::ranges::sort(blended, {}, &Item::order);
}

std::vector<Painter*> RenderQueue::ScreenPainters(const RenderWorld& world, const Camera* camera) {
  const auto order = [](const Painter* painter) { return std::pair(painter->sortingLayer, painter->sortingOrder); };
  std::vector<Painter*> painters;
  for (Painter* painter : world.painters) {
    if (camera ? painter->stage == PaintStage::AfterCamera && painter->camera == camera
               : painter->stage == PaintStage::OverAll) {
      // Inserting after equals keeps the list sorted at every step and leaves painters of equal
      // order as they were activated.
      painters.insert(std::ranges::upper_bound(painters, order(painter), {}, order), painter);
    }
  }
  return painters;
}

void RenderQueue::AddSeen(const MeshDraw& whole, const Bounds& bounds, float size, const Visual* visual, Vec3 eye) {
  // All runs of a mesh share the distance to the centre of its whole box, so within either list
  // they stay in section order.
  const float distance = glm::distance(eye, bounds.Center());
  runs_.clear();
  SplitIntoRuns(whole, LookAlike, runs_);
  for (const MeshDraw& run : runs_) {
    // A floor 5 away with size 20 sorts at 25, after a crate 8 away with size 1, at 9. Blended
    // runs use the negated distance instead: within one layer and order, -10 comes before -3, so
    // the farther is drawn first.
    if (run.material().blend() == Blend::Opaque) {
      // Counting its size puts a floor after the things that stand on it.
      opaque.push_back({.mesh = run, .order = {0, 0, distance + size, opaque.size()}});
    } else {
      blended.push_back(
          {.mesh = run,
           .order = {visual ? visual->sortingLayer : 0, visual ? visual->sortingOrder : 0, -distance, blended.size()}});
    }
  }
}

}  // namespace bawl
