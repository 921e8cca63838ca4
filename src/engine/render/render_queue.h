// What one camera has to draw, culled and put in order. It points into the scene, so it is good for one frame only.
#pragma once

#include <tuple>

#include "engine/render/mesh_draw.h"
#include "engine/render/painter.h"
#include "engine/render/render_world.h"

namespace bawl {

class RenderQueue {
 public:
  // A run of a mesh, or else a painter.
  struct Item {
    MeshDraw mesh;
    Painter* painter = nullptr;
    std::tuple<int, int, float, size_t> order;  // The last keeps equals in the order they came.
  };

  // Shadows are cast by whatever lies in the sun's view, seen by the camera or not.
  void Gather(const RenderWorld& world, const Camera& camera, const View& view, const std::optional<Mat4>& worldToSun);

  // The painters of a stage that is drawn in pixels, in order. `camera` is null for the stage over all.
  static std::vector<Painter*> ScreenPainters(const RenderWorld& world, const Camera* camera);

  std::vector<Item> opaque;   // From near to far, so that little is shaded and then covered.
  std::vector<Item> blended;  // See Visual.
  std::vector<MeshDraw> staticCasters;
  std::vector<MeshDraw> movingCasters;
  // Where in the world the moving casters are, a box for each thing that casts.
  std::vector<Bounds> movingCasterBounds;

 private:
  // `size` is that of the largest part that it was merged from, if it was.
  void AddSeen(const MeshDraw& whole, const Bounds& bounds, float size, const Visual* visual, Vec3 eye);

  std::vector<MeshDraw> runs_;
};

}  // namespace bawl
