// The game's common particle effects, sized for things about one unit across. Scale the node for anything else.
//
//   AddEffect(tub, "Steam", effects::Smoke(), {0, 0.6f, 0});
#pragma once

#include <string>

#include "engine/particles/particle_system.h"

namespace bawl {

ParticleSystem& AddEffect(Node& parent, std::string name, ParticleSettings settings, Vec3 position = {});

namespace effects {

// These play for as long as they are active.
ParticleSettings Glitter(float radius);
ParticleSettings Smoke();
ParticleSettings Fountain();
ParticleSettings Notes();
// Things that float down through that area, already falling when the scene opens.
ParticleSettings Falling(Speck speck, std::vector<Color> colors, Vec3 area, float rate);

// Waits for Play, and then bursts once.
ParticleSettings StarBurst();

}  // namespace effects
}  // namespace bawl
