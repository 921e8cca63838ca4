// What the sun sees of the stretch of world that a camera looks at. Static scenery is drawn once and kept until it or
// that stretch changes; each frame adds only what can move. When the stretch moves by a step, as it does while the
// camera follows a walk, the static casters are drawn into a second map a share at a time, and the kept one serves
// until it is done, so that no frame has to draw them all. A walk that steps on again before then has the rest of the
// second map drawn at once, in place of a new one. Each frame puts the kept map back only where the moving casters
// were drawn the frame before.
#pragma once

#include "engine/render/gl/device.h"
#include "engine/render/gl/framebuffer.h"
#include "engine/render/lighting.h"

namespace bawl::gl {

class ShadowMap {
 public:
  // A box of texels, from `min` up to but not including `max`.
  struct Texels {
    IVec2 min;
    IVec2 max;
  };

  explicit ShadowMap(RenderQuality quality);

  // From the world to the sun's clip cube; empty when the lighting has no shadows.
  static std::optional<Mat4> WorldToSun(const Lighting& lighting, const View& view);

  // `movingBounds` holds a box in the world round each thing that casts `movingCasters`.
  void Draw(Device& device, const Mat4& worldToSun, std::span<const MeshDraw> staticCasters,
            std::span<const MeshDraw> movingCasters, std::span<const Bounds> movingBounds);
  // Has `pass` read what was last drawn.
  void ApplyTo(Pass& pass) const;

 private:
  // The static casters of one stretch: those before `drawn` in full, and the first triangles of the next.
  struct Kept {
    Kept(int side, GLenum format) : map(side, format) {}

    DepthBuffer map;
    Mat4 worldToSun{0};
    size_t signature = 0;
    size_t drawn = 0;
    size_t drawnOfCaster = 0;
    // Held so that no new mesh can take the place, and with it the signature, of one that was kept.
    std::vector<std::weak_ptr<const void>> meshes;
  };

  // Starts `kept` over for this stretch and these casters.
  static void Begin(Device& device, Kept& kept, const Mat4& worldToSun, size_t signature);
  // Draws on from where `kept` was left, until `triangles` more have been drawn.
  static void Continue(Device& device, Kept& kept, std::span<const MeshDraw> casters, size_t triangles);

  bool full_;
  Kept kept_;
  Kept next_;
  DepthBuffer current_;
  std::vector<Texels> differs_;  // Where current_ may not hold what kept_ does.
};

}  // namespace bawl::gl
