#include "engine/render/gl/shadow_map.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/render/hash.h"

namespace bawl::gl {
namespace {

constexpr int kFullSide = 2048;
constexpr int kFastSide = 1024;
// The map moves in steps of its radius over this. They are whole texels, so shadows do not shimmer, and rare, so the
// static ones are seldom redrawn.
constexpr float kStepsInRadius = 4;
constexpr float kDepthInRadii = 2.5f;

}  // namespace

ShadowMap::ShadowMap(RenderQuality quality)
    : full_(quality == RenderQuality::Full), kept_(full_ ? kFullSide : kFastSide), current_(kept_.side()) {}

std::optional<Mat4> ShadowMap::WorldToSun(const Lighting& lighting, const View& view) {
  const float radius = lighting.shadowRadius;
  if (radius <= 0) return std::nullopt;
  const Mat4 turn = glm::mat4_cast(glm::inverse(LookRotation(-lighting.toSun)));
  const Vec3 focus = lighting.focus.value_or(view.position + view.rotation * kForward * lighting.focusDistance);
  const float step = radius / kStepsInRadius;
  const Vec3 center = glm::round(TransformPoint(turn, focus) / step) * step;
  return glm::orthoLH_NO(-radius, radius, -radius, radius, -radius * kDepthInRadii, radius * kDepthInRadii) *
         glm::translate(Mat4(1), -center) * turn;
}

void ShadowMap::Draw(Device& device, const Mat4& worldToSun, std::span<const MeshDraw> staticCasters,
                     std::span<const MeshDraw> movingCasters) {
  size_t signature = 0;
  for (const MeshDraw& caster : staticCasters) HashInto(signature, caster.mesh->identity(), caster.firstSection);
  device.BeginPass({.view = {.projection = worldToSun}, .inWorld = true});

  if (signature != keptSignature_ || worldToSun != worldToSun_) {
    keptSignature_ = signature;
    worldToSun_ = worldToSun;
    keptMeshes_.clear();
    kept_.Bind();
    device.Clear({});
    for (const MeshDraw& caster : staticCasters) {
      device.DrawDepth(caster);
      keptMeshes_.push_back(caster.mesh->identity());
    }
  }
  kept_.CopyTo(current_);
  current_.Bind();
  for (const MeshDraw& caster : movingCasters) device.DrawDepth(caster);
}

void ShadowMap::ApplyTo(Pass& pass) const {
  pass.shadowMap = current_.texture();
  pass.worldToShadow = worldToSun_;
  const float radius = 1 / glm::length(Vec3(glm::transpose(worldToSun_)[0]));
  pass.shadowTexel = 2 * radius / kFastSide;
  pass.shadowDefines = full_ ? "#define SHADOW_TAPS 16\n#define SHADOW_SPREAD 0.005\n"
                             : "#define SHADOW_TAPS 3\n#define SHADOW_SPREAD 0.0018\n";
}

}  // namespace bawl::gl
