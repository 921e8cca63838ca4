// A coarser cut of a mesh for the shadow pass. What moves in the sun is drawn into the shadow map every frame, and the
// sun sees only its outline, a few texels across, so most of its triangles are wasted there.
#pragma once

#include <span>
#include <vector>

#include "engine/math.h"

namespace bawl::art {

// Of the triangles of one section, a smaller set over the same vertices whose surface stays within `error` of the
// whole, in the model's units; empty when that would not save enough to be worth carrying. Corners split only by their
// normal, colour or texture count as one, and corners are only ever joined to others that bend with the same joints in
// much the same shares, so the cut bends, and shrinks away, with the mesh.
// `joints` and `weights` are those of glTF, the first two of each used.
std::vector<uint32_t> ShadowCut(std::span<const Vec3> positions, std::span<const glm::u8vec4> joints,
                                std::span<const glm::u8vec4> weights, std::span<const uint32_t> indices, float error);

}  // namespace bawl::art
