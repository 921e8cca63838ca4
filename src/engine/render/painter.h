// A component that draws flat shapes while it is active: a canvas, a sprite, a cloud of particles.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/view.h"
#include "engine/render/visual.h"

namespace bawl {

class Camera;

enum class PaintStage {
  InWorld,      // In world units, for every camera that sees the node's layer, hidden by what stands in front.
  AfterCamera,  // In pixels, over what `camera` drew, and only when it draws.
  OverAll,      // In pixels, over all cameras.
};

class Painter : public Visual {
 public:
  PaintStage stage = PaintStage::InWorld;
  Ref<Camera> camera;

  // May be called any number of times in a frame, or never, and must not change the scene.
  virtual void Paint(DrawList& list, const View& view) = 0;
  // Whether it paints over every pixel, so that no camera need draw behind it.
  virtual bool HidesScreen() { return false; }
  // Adds the boxes of pixels that it paints over with no gap, so that the camera need not shade the world behind them.
  virtual void AddCovered(std::vector<Rect>& covered) {}

 protected:
  // An override of either must call it.
  void WhenActivated() override;
  void WhenDeactivated() override;
};

}  // namespace bawl
