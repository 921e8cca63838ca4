// The passes of a frame: for each camera its shadows, opaque meshes, sky and blended things, with edges smoothed; then
// the painters that work in pixels.
#pragma once

#include <list>

#include "engine/render/gl/shadow_map.h"
#include "engine/render/render_queue.h"

namespace bawl::gl {

class Pipeline {
 public:
  // Where a picture ends up. Framebuffer 0 is the window.
  struct Target {
    GLuint framebuffer;
    IVec2 size;
  };

  Pipeline(const RenderWorld& world, const ShaderProperties& globals, RenderQuality quality);

  void BeginFrame(float time, const Material* sky);
  void DrawScreen(Target target);
  // What lies in the boxes of pixels `covered` is not shaded, as something is painted over them afterwards.
  void DrawCamera(const Camera& camera, Target target, std::span<const Rect> covered = {});
  // Clears the target and covers it with one texture: the least that any frame can cost.
  void DrawFloor(Target target);

  // A framebuffer of this size that belongs to the pipeline, for pictures that are read back.
  Framebuffer& Offscreen(IVec2 size) { return BuffersFor(size).output; }
  RenderQuality quality() const { return quality_; }
  const DrawStatistics& statistics() const { return device_.statistics(); }
  // Until the next frame begins. See Uploads.
  void LimitNewPixels(size_t pixels) { device_.uploads().LimitNewPixels(pixels); }
  void DropUndrawn() { device_.DropUnused(); }

 private:
  struct Buffers {
    Framebuffer scene;
    Framebuffer output;
    std::optional<Framebuffer> multisampled;
  };

  Buffers& BuffersFor(IVec2 size);
  void DrawIntoTexture(const Camera& camera);
  void DrawOverlay(const Camera& camera, Target target);
  void DrawQueue(const View& view, const Material* sky);
  void PaintScreen(const Camera* camera, IVec2 size);
  void FlushList();
  // Whether a world behind a loading picture is to be drawn. It is, once it has changed and then held still for a
  // frame, so that its shaders are compiled, its meshes uploaded and its still shadows drawn there, once, and not in
  // the first frame that is seen.
  bool HiddenWorldIsDue();
  // The meshes and merged scenery of the world, as a number that changes with either. Painters are left out: bubbles
  // and petals come and go all the while behind a panel that covers the screen, and each would draw the world again.
  size_t WorldContents() const;
  // What the painters over the screen camera's picture cover of it.
  void GatherCovered(const Camera& camera);

  const RenderWorld& world_;
  RenderQuality quality_;
  Device device_;
  ShadowMap shadows_;
  RenderQueue queue_;
  DrawList list_;
  std::vector<Rect> covered_;
  std::list<Buffers> buffers_;  // The most recently used first.
  const Material* sky_ = nullptr;
  size_t drawnContents_ = 0;   // Of the world when it was last drawn.
  size_t hiddenContents_ = 0;  // Of the world in the last frame.
  int framesUnsettled_ = 0;
};

}  // namespace bawl::gl
