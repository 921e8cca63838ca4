/*
 * Converts between world space and a camera's pixels, and keeps the active cameras in the
 * renderer's list. Projection, picking and the way back all scale by HalfExtent, so a change there
 * moves them together. Nothing is cached: each call reads the node and the fields afresh.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace bawl {

Vec2 Camera::pixelSize() const {
  // Held to at least one pixel each way, so that a zero-sized screen cannot cause a division by
  // zero.
  return glm::max(targetTexture ? Vec2(targetTexture->size()) : Vec2(engine().ScreenSize()), 1.0f);
}

// The node's scale is left out, so it cannot stretch the picture.
Mat4 Camera::worldToCamera() const { return glm::inverse(Compose(node().Position(), node().Rotation(), Vec3(1))); }

View Camera::ViewFor(Vec2 size) const {
  const Vec2 half = HalfExtent(size);
  return {.worldToCamera = worldToCamera(),
          .projection = orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                     : glm::perspectiveLH_NO(2 * std::atan(half.y), half.x / half.y, nearClip, farClip),
          .position = node().Position(),
          .rotation = node().Rotation(),
          .size = size};
}

Ray Camera::ScreenPointToRay(Vec2 pixel) const {
  const Vec3 origin = ScreenToWorldPoint({pixel, nearClip});
  return {origin, glm::normalize(ScreenToWorldPoint({pixel, nearClip + 1}) - origin)};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
  constexpr float kLeastDistance = 1e-5f;
  const Vec3 local = TransformPoint(worldToCamera(), point);
  // Keeps the sign, so a point behind the camera comes out mirrored, and keeps the perspective
  // divisor off zero.
  const float spread = orthographic ? 1 : std::copysign(std::max(std::abs(local.z), kLeastDistance), local.z);
  const Vec2 size = pixelSize();
  return {(Vec2(local) / (HalfExtent(size) * spread) + 1.0f) * 0.5f * size, local.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
  const Vec2 size = pixelSize();
  const Vec2 across = (Vec2(point) / size * 2.0f - 1.0f) * HalfExtent(size) * (orthographic ? 1 : point.z);
  return node().Position() + node().Rotation() * Vec3(across, point.z);
}

Image Camera::Capture(IVec2 size) { return engine().renderer().Capture(*this, size); }

void Camera::WhenActivated() { engine().renderer().world().cameras.push_back(this); }

void Camera::WhenDeactivated() { std::erase(engine().renderer().world().cameras, this); }

Vec2 Camera::HalfExtent(Vec2 size) const {
  const float aspect = size.x / size.y;
  const float height = orthographic ? orthographicSize : std::tan(glm::radians(fieldOfView) / 2);
  // On a 4:3 screen the factor is 1.33: a height of 5 becomes 6.67, and the half width stays 8.89,
  // as at 16:9.
  return Vec2(aspect, 1) * height * std::max(narrowestAspect / aspect, 1.0f);
}

}  // namespace bawl
