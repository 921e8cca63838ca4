#include "engine/render/gl/shadow_map.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/render/hash.h"

namespace bawl::gl {
namespace {

constexpr int kFullSide = 2048;
constexpr int kFastSide = 1024;
// A software renderer compares a float depth as it is, where it would unpack a 16-bit one at every lookup. Its maps
// take 4 MB each instead of 2.
constexpr GLenum kFullFormat = GL_DEPTH_COMPONENT16;
constexpr GLenum kFastFormat = GL_DEPTH_COMPONENT32F;
// The map moves in steps of its radius over this. They are whole texels, so shadows do not shimmer, and rare, so the
// static ones are seldom redrawn.
constexpr float kStepsInRadius = 4;
constexpr float kDepthInRadii = 2.5f;
// A stretch that has moved no further than this, in steps, is drawn a share at a time behind the kept one. The kept map
// still covers all but the edge that fades out.
constexpr float kStepsDrawnBehind = 1.5f;
// Of the static casters, a frame draws about this many triangles into the map that is being made.
constexpr size_t kTrianglesAFrame = 12000;

// Whether the sun looks the same way on the same scale in both, and the map has moved by no more than a few steps.
bool IsNear(const Mat4& a, const Mat4& b) {
  if (Mat3(a) != Mat3(b)) return false;
  const Vec4 moved = glm::abs(a[3] - b[3]);
  return std::max(moved.x, moved.y) <= kStepsDrawnBehind / kStepsInRadius + 1e-4f;
}

// The texels of a map of `side` that a box in the world covers, and one more on every side.
ShadowMap::Texels TexelsUnder(const Bounds& bounds, const Mat4& worldToSun, int side) {
  const Bounds clip = bounds.Transformed(worldToSun);
  const float scale = 0.5f * static_cast<float>(side);
  const IVec2 min = IVec2(glm::floor((Vec2(clip.min) + 1.0f) * scale)) - 1;
  const IVec2 max = IVec2(glm::ceil((Vec2(clip.max) + 1.0f) * scale)) + 1;
  return {glm::clamp(min, 0, side), glm::clamp(max, 0, side)};
}

// Adds a box to a list of boxes that do not overlap, joining it with those that it overlaps.
void Join(std::vector<ShadowMap::Texels>& boxes, ShadowMap::Texels box) {
  if (box.min.x >= box.max.x || box.min.y >= box.max.y) return;
  for (auto other = boxes.begin(); other != boxes.end();) {
    if (glm::all(glm::lessThan(other->min, box.max)) && glm::all(glm::lessThan(box.min, other->max))) {
      box = {glm::min(box.min, other->min), glm::max(box.max, other->max)};
      boxes.erase(other);
      // The larger box may now overlap one that was passed.
      other = boxes.begin();
    } else {
      ++other;
    }
  }
  boxes.push_back(box);
}

}  // namespace

ShadowMap::ShadowMap(RenderQuality quality)
    : full_(quality == RenderQuality::Full),
      kept_(full_ ? kFullSide : kFastSide, full_ ? kFullFormat : kFastFormat),
      next_(kept_.map.side(), full_ ? kFullFormat : kFastFormat),
      current_(kept_.map.side(), full_ ? kFullFormat : kFastFormat),
      differs_{{IVec2(0), IVec2(kept_.map.side())}} {}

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
                     std::span<const MeshDraw> movingCasters, std::span<const Bounds> movingBounds) {
  size_t signature = 0;
  for (const MeshDraw& caster : staticCasters) HashInto(signature, caster.mesh->identity(), caster.firstSection);

  bool renewed = false;  // Whether the kept map is another than the one that current_ was copied from.
  if (signature != kept_.signature || worldToSun != kept_.worldToSun) {
    if (kept_.signature != 0 && worldToSun != kept_.worldToSun && IsNear(worldToSun, kept_.worldToSun)) {
      if (signature != next_.signature || worldToSun != next_.worldToSun) Begin(device, next_, worldToSun, signature);
      Continue(device, next_, staticCasters, kTrianglesAFrame);
      if (next_.drawn == staticCasters.size()) {
        std::swap(kept_, next_);
        renewed = true;
      }
    } else if (signature == next_.signature && next_.drawn < staticCasters.size() &&
               IsNear(worldToSun, next_.worldToSun)) {
      // A walk that steps on before the map under way is done leaves the kept one behind. The one under way still
      // serves, and finishing it costs less than drawing another.
      Continue(device, next_, staticCasters, SIZE_MAX);
      std::swap(kept_, next_);
      renewed = true;
    } else {
      Begin(device, kept_, worldToSun, signature);
      Continue(device, kept_, staticCasters, SIZE_MAX);
      renewed = true;
    }
  }
  if (renewed) differs_ = {{IVec2(0), IVec2(kept_.map.side())}};
  for (const Texels& box : differs_) kept_.map.CopyTo(current_, box.min, box.max);

  differs_.clear();
  for (const Bounds& bounds : movingBounds) Join(differs_, TexelsUnder(bounds, kept_.worldToSun, kept_.map.side()));
  current_.Bind();
  device.BeginPass({.view = {.projection = kept_.worldToSun}, .inWorld = true});
  for (const MeshDraw& caster : movingCasters) device.DrawDepth(caster);
}

void ShadowMap::Begin(Device& device, Kept& kept, const Mat4& worldToSun, size_t signature) {
  kept.worldToSun = worldToSun;
  kept.signature = signature;
  kept.drawn = 0;
  kept.drawnOfCaster = 0;
  kept.meshes.clear();
  kept.map.Bind();
  device.Clear({});
}

void ShadowMap::Continue(Device& device, Kept& kept, std::span<const MeshDraw> casters, size_t triangles) {
  kept.map.Bind();
  device.BeginPass({.view = {.projection = kept.worldToSun}, .inWorld = true});
  while (kept.drawn < casters.size() && triangles > 0) {
    const MeshDraw& caster = casters[kept.drawn];
    const size_t count = std::min(triangles, caster.Cast().count - kept.drawnOfCaster);
    device.DrawDepth(caster, kept.drawnOfCaster, count);
    triangles -= count;
    kept.drawnOfCaster += count;
    if (kept.drawnOfCaster < caster.Cast().count) break;
    kept.meshes.push_back(caster.mesh->identity());
    ++kept.drawn;
    kept.drawnOfCaster = 0;
  }
}

void ShadowMap::ApplyTo(Pass& pass) const {
  pass.shadowMap = current_.texture();
  pass.worldToShadow = kept_.worldToSun;
  const float radius = 1 / glm::length(Vec3(glm::transpose(kept_.worldToSun)[0]));
  pass.shadowTexel = 2 * radius / kFastSide;
  pass.shadowDefines = full_ ? "#define SHADOW_TAPS 16\n#define SHADOW_SPREAD 0.005\n"
                             : "#define SHADOW_TAPS 3\n#define SHADOW_SPREAD 0.0018\n";
}

}  // namespace bawl::gl
