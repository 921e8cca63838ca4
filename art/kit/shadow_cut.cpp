#include "art/kit/shadow_cut.h"

#include <meshoptimizer.h>
#include <array>
#include <map>

namespace bawl::art {
namespace {

// A cut that keeps more of the triangles than this is not worth carrying.
constexpr float kWorthwhileShare = 0.8f;
// Corners are joined only when their second joint's share falls in the same of this many bands, so that no corner is
// carried far from where the whole mesh bends it.
constexpr int kBlendBands = 4;

// What bends a corner: its two joints, the second only when it has a share, and the band of that share.
using Skin = std::array<uint8_t, 4>;

Skin SkinOf(glm::u8vec4 joints, glm::u8vec4 weights) {
  if (weights.y == 0) return {joints.x, 0, 0, 0};
  const auto band = static_cast<uint8_t>(1 + weights.y * kBlendBands / 256);
  return {joints.x, joints.y, band, 0};
}

}  // namespace

std::vector<uint32_t> ShadowCut(std::span<const Vec3> positions, std::span<const glm::u8vec4> joints,
                                std::span<const glm::u8vec4> weights, std::span<const uint32_t> indices, float error) {
  if (indices.empty()) return {};
  std::vector<Skin> skins(positions.size());
  for (size_t i = 0; i < positions.size(); ++i) skins[i] = SkinOf(joints[i], weights[i]);

  // Each corner becomes the first vertex of its place and skin, so that seams of colour and texture do not hold the
  // surface together where the sun sees none.
  const meshopt_Stream streams[] = {{positions.data(), sizeof(Vec3), sizeof(Vec3)},
                                    {skins.data(), sizeof(Skin), sizeof(Skin)}};
  std::vector<uint32_t> welded(indices.size());
  meshopt_generateShadowIndexBufferMulti(welded.data(), indices.data(), indices.size(), positions.size(), streams,
                                         std::size(streams));

  // Triangles whose corners all bend alike are cut together, with the edge of their patch kept as it is; those that
  // straddle two skins are kept whole, so that they hold the patches together.
  std::map<Skin, std::vector<uint32_t>> patches;
  std::vector<uint32_t> cut;
  for (size_t i = 0; i < welded.size(); i += 3) {
    const Skin skin = skins[welded[i]];
    const bool alike = skins[welded[i + 1]] == skin && skins[welded[i + 2]] == skin;
    std::vector<uint32_t>& into = alike ? patches[skin] : cut;
    into.insert(into.end(), welded.begin() + i, welded.begin() + i + 3);
  }
  const float scale = meshopt_simplifyScale(&positions[0].x, positions.size(), sizeof(Vec3));
  for (const auto& [skin, patch] : patches) {
    std::vector<uint32_t> simpler(patch.size());
    simpler.resize(meshopt_simplify(simpler.data(), patch.data(), patch.size(), &positions[0].x, positions.size(),
                                    sizeof(Vec3), 0, error / scale, meshopt_SimplifyLockBorder, nullptr));
    cut.insert(cut.end(), simpler.begin(), simpler.end());
  }
  if (cut.size() > indices.size() * kWorthwhileShare) return {};
  return cut;
}

}  // namespace bawl::art
