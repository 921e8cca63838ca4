// What the sun sees of the stretch of world that a camera looks at. Static scenery is drawn once and kept until it or
// that stretch changes; each frame adds only what can move.
#pragma once

#include "engine/render/gl/device.h"
#include "engine/render/gl/framebuffer.h"
#include "engine/render/lighting.h"

namespace bawl::gl {

class ShadowMap {
 public:
  explicit ShadowMap(RenderQuality quality);

  // From the world to the sun's clip cube; empty when the lighting has no shadows.
  static std::optional<Mat4> WorldToSun(const Lighting& lighting, const View& view);

  void Draw(Device& device, const Mat4& worldToSun, std::span<const MeshDraw> staticCasters,
            std::span<const MeshDraw> movingCasters);
  // Has `pass` read what was last drawn.
  void ApplyTo(Pass& pass) const;

 private:
  bool full_;
  DepthBuffer kept_;
  DepthBuffer current_;
  Mat4 worldToSun_{0};
  size_t keptSignature_ = 0;
  // Held so that no new mesh can take the place, and with it the signature, of one that was kept.
  std::vector<std::weak_ptr<const void>> keptMeshes_;
};

}  // namespace bawl::gl
