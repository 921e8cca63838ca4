// Draws the opaque, rigid meshes under its node as a few merged ones, whose shadows are drawn once and kept. Nothing
// has to be declared: materials stay live, a mesh joins once it has stood still for a frame, and one that turns out to
// move or to vanish is left to itself from then on. Merged meshes lose their object space, so shaders see world
// positions there.
#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/scene/layer.h"

namespace bawl {

class StaticScenery : public Component {
 public:
  struct Batch {
    std::shared_ptr<Mesh> mesh;
    MaterialList materials;
    Layer layer = Layer::Default;
    bool castShadows = true;
    float partSize = 0;  // The length of the largest box round one of its meshes, by which it is put in order.
  };

  // Meshes merge only with those in the same square of the ground, so that what is out of sight can still be culled.
  float cellSize = 4;
  // Nor do meshes larger than this, such as walls and floors, merge with smaller ones: those are drawn first, so that
  // what they hide of the large ones is not shaded.
  float largePart = 1.5f;

  // Merges again if anything has changed. The renderer calls it before it draws.
  void Refresh();
  const std::vector<Batch>& batches() const { return batches_; }

 protected:
  void WhenActivated() override;
  void WhenDeactivated() override;

 private:
  struct Member {
    Ref<MeshRenderer> renderer;
    Mat4 objectToWorld;
  };
  // Seen for the first time in the last refresh, and not merged yet. Only compared, never followed.
  struct Newcomer {
    const MeshRenderer* renderer;
    Mat4 objectToWorld;
  };

  void Merge(std::span<MeshRenderer* const> renderers);

  std::vector<Member> members_;
  std::vector<Newcomer> newcomers_;
  size_t signature_ = 0;
  std::vector<Batch> batches_;
};

}  // namespace bawl
