// Writes models and clips as standard binary glTF, which is right-handed: x is mirrored on the way out.
#pragma once

#include <string>
#include <vector>

#include "art/kit/clip.h"
#include "art/kit/piece.h"

namespace bawl::art {

// How finely a model's meshes are drawn into the shadow map: whole, or by a coarser cut of each, which is worth its
// bytes for what moves in the sun and so is drawn there every frame.
enum class ShadowDetail { Whole, Coarse };

// Meshes are named after their pieces. `spareFinishes` become materials that nothing wears yet, for the game to swap
// in.
std::string ModelFile(const Piece& model, const std::vector<Finish>& spareFinishes = {},
                      ShadowDetail shadows = ShadowDetail::Whole);

// A finish by itself, as the JSON text of a material file.
std::string MaterialFile(const Finish& finish);

// The clips over the model's bare tree of pieces. Each clip's extras say whether it loops, and hold its events and
// material numbers. Throws when a clip names a piece that the model lacks.
std::string ClipFile(const Piece& model, const std::vector<Clip>& clips);

}  // namespace bawl::art
