/*
 * Holds recipes for particle effects as plain settings, and one function that turns a recipe into
 * a running system on a new child node. A caller takes a recipe, may change its fields, and passes
 * it to AddEffect, which moves it into the system. The recipes share no state, so changing one
 * copy leaves other effects alone.
 */
#include "scenes/props/effects.h"

#include "engine/scene/node.h"

namespace bawl {

ParticleSystem& AddEffect(Node& parent, std::string name, ParticleSettings settings, Vec3 position) {
  return parent.AddChild(std::move(name), position).Add<ParticleSystem>(std::move(settings));
}

namespace effects {
namespace {

std::vector<Color> Accents() { return {Rgb(0xFF8FB4), Rgb(0xFFD54F), Rgb(0x86DFC4), Rgb(0x86D3FA), Rgb(0xBBA0F2)}; }

}  // namespace

// Only the area follows the radius. The rate and the size of the sparkles stay the same, so a
// large radius looks sparser.
ParticleSettings Glitter(float radius) {
  return {.speck = Speck::Sparkle,
          .colors = {kWhite, Rgb(0xFFF3B0)},
          .prewarms = true,
          .rate = 4,
          .area = Vec3(radius),
          .lifetime = {0.7f, 1.1f},
          .size = {0.09f, 0.16f},
          .spin = {-40, 40},
          .growIn = 0.45f,
          .fadeOut = 0.45f};
}

ParticleSettings Smoke() {
  return {.speck = Speck::Puff,
          .prewarms = true,
          .rate = 1.6f,
          .spread = 8,
          .speed = 0.16f,
          .lifetime = 2.4f,
          .size = {0.09f, 0.12f},
          .tilt = {0, 360},
          .spin = {-25, 25},
          .gravity = {-0.08f, 0, 0},
          .endSize = 2.2f,
          .fadeOut = 0.5f};
}

// A drop sent straight up at 0.8 turns after 0.8 / 1.5 = 0.53 seconds, about 0.21 up, and is
// falling when its life ends.
ParticleSettings Fountain() {
  return {.speck = Speck::Drop,
          .colors = {Rgb(0xBFEBFF), Rgb(0xE6F8FF), Rgb(0x86D3FA)},
          .prewarms = true,
          .rate = 16,
          .spread = 20,
          .speed = {0.6f, 0.8f},
          .lifetime = 0.95f,
          .size = {0.04f, 0.065f},
          .gravity = {0, -1.5f, 0}};
}

ParticleSettings Notes() {
  return {.speck = Speck::Note,
          .colors = Accents(),
          .prewarms = true,
          .rate = 1.1f,
          .area = {0.3f, 0, 0},
          .spread = 25,
          .speed = 0.2f,
          .lifetime = 2.4f,
          .size = 0.12f,
          .tilt = {-20, 20},
          .sway = 0.03f};
}

// A speck covers between 0.2 * 5 = 1 and 0.32 * 7 = 2.24 units before it goes, whatever the height
// of the area. At a rate of 10, some 60 are in the air at once.
ParticleSettings Falling(Speck speck, std::vector<Color> colors, Vec3 area, float rate) {
  return {.speck = speck,
          .colors = std::move(colors),
          .prewarms = true,
          .rate = rate,
          .area = area,
          .direction = {0.35f, -1, 0},
          .spread = 12,
          .speed = {0.2f, 0.32f},
          .lifetime = {5, 7},
          .size = {0.04f, 0.075f},
          .tilt = {0, 360},
          .spin = {-70, 70},
          .sway = 0.05f};
}

// A spread of 180 degrees sends the stars in every direction, and the drag soon slows them.
ParticleSettings StarBurst() {
  return {.speck = Speck::Star,
          .colors = Accents(),
          .playsWhenActivated = false,
          .loops = false,
          .burst = 18,
          .spread = 180,
          .speed = {0.9f, 1.8f},
          .lifetime = {0.6f, 1},
          .size = {0.09f, 0.16f},
          .spin = {-200, 200},
          .gravity = {0, -0.8f, 0},
          .drag = 2.5f};
}

}  // namespace effects
}  // namespace bawl
