// Looks along its node's z. Of the active cameras that draw to the screen, the one of greatest depth (the newest, among
// equals) is shown, followed by its overlays. A camera with a target texture draws into that, every frame, beforehand.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/image.h"
#include "engine/render/lighting.h"
#include "engine/render/view.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace bawl {

class Texture;

class Camera : public Component {
 public:
  // The vertical angle, or with `orthographic` half the height in world units.
  float fieldOfView = 30;
  bool orthographic = false;
  float orthographicSize = 5;
  // On a narrower screen the camera sees more above and below instead of losing the sides.
  float narrowestAspect = 16.0f / 9;
  float nearClip = 0.3f;
  float farClip = 300;

  int depth = 0;
  LayerMask cullingMask = kAllLayers;
  // Replaces the camera's own volume when it decides what is in sight.
  std::optional<Mat4> cullingMatrix;

  Color background = Rgb(0xFFD6DE);
  bool showsSky = false;
  Lighting lighting;

  // An overlay draws only as one of another camera's `overlays`, in their order, over that camera's picture.
  bool isOverlay = false;
  std::vector<Ref<Camera>> overlays;
  std::shared_ptr<Texture> targetTexture;

  // The size of the target texture, or else of the screen.
  Vec2 pixelSize() const;
  Mat4 worldToCamera() const;
  View ViewFor(Vec2 size) const;
  bool Sees(Layer layer) const { return (cullingMask & MaskOf(layer)) != 0; }

  Ray ScreenPointToRay(Vec2 pixel) const;
  // In both, x and y are pixels, and z is the distance in front of the camera.
  Vec3 WorldToScreenPoint(Vec3 point) const;
  Vec3 ScreenToWorldPoint(Vec3 point) const;

  // Draws this camera now, active or not, with its painters but without its overlays.
  Image Capture(IVec2 size);

 protected:
  void WhenActivated() override;
  void WhenDeactivated() override;

 private:
  // Half the width and height of the view: at a distance of one, unless orthographic.
  Vec2 HalfExtent(Vec2 size) const;
};

}  // namespace bawl
