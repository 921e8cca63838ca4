/*
 * Works in two halves: once a frame, late in the update, it moves, ages and removes the living
 * particles and then gives birth to new ones, and when painted it turns each into a quad that
 * faces the camera. Begin only raises flags for the next Update, so the starting position, the
 * prewarming and the burst all wait until then. Particles keep world positions, or offsets from
 * the node when they follow it, and Spawn and Paint must agree on which. Emit adds particles even
 * while nothing is playing.
 */
#include "engine/particles/particle_system.h"

#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/time.h"

namespace bawl {
namespace {

constexpr int kSpecksInRow = 4;
constexpr float kPrewarmStep = 0.1f;
constexpr float kSwayRate = 2.2f;  // Radians a second.

// Rows count from the top but texture coordinates from the bottom, so the row is flipped. Heart
// has index 4, the first column of the second row, which gives cell (0, 2) and the area from (0,
// 0.5) to (0.25, 0.75).
Rect AreaOf(Speck speck) {
  const int index = static_cast<int>(speck);
  const Vec2 cell(index % kSpecksInRow, kSpecksInRow - 1 - index / kSpecksInRow);
  return {cell / float{kSpecksInRow}, (cell + 1.0f) / float{kSpecksInRow}};
}

// From 0 to 1 as `part` goes from nothing to `whole`.
float Ramp(float part, float whole) { return whole > 0 ? glm::smoothstep(0.0f, whole, part) : 1; }

}  // namespace

void ParticleSystem::Play() {
  for (ParticleSystem* system : node().GetAllBelow<ParticleSystem>()) {
    if (!system->playing_ || !system->settings.loops) system->Begin();
  }
}

void ParticleSystem::Stop() {
  for (ParticleSystem* system : node().GetAllBelow<ParticleSystem>()) system->playing_ = false;
}

void ParticleSystem::Clear() {
  for (ParticleSystem* system : node().GetAllBelow<ParticleSystem>()) system->particles_.clear();
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) Spawn(node().Position());
}

void ParticleSystem::Paint(DrawList& list, const View& view) {
  if (particles_.empty()) return;
  if (!texture && !specks_) specks_ = resources().Load<Texture>("textures/particles.png");
  list.SetTexture(texture ? texture.get() : specks_.get());
  list.SetAdditive(settings.additive);
  const Rect area = texture ? uv : AreaOf(settings.speck);
  const Vec3 origin = settings.followsNode ? node().Position() : Vec3(0);
  const Vec3 right = view.rotation * kRight;
  const Vec3 up = view.rotation * kUp;
  const float sway = settings.sway * node().Scale().x;

  for (const Particle& particle : particles_) {
    const float life = particle.age / particle.lifetime;
    const float half = 0.5f * particle.size * glm::mix(1.0f, settings.endSize, life) * Ramp(life, settings.growIn);
    const Vec2 turn = Vec2(std::cos(particle.angle), std::sin(particle.angle)) * half;
    // Sway is added only to what is drawn, never to the stored position, so it cannot build up
    // from frame to frame.
    const Vec3 center =
        origin + particle.position + right * sway * std::sin(particle.swayPhase + particle.age * kSwayRate);
    list.SetTransform(
        Mat4(Vec4(right * turn.x + up * turn.y, 0), Vec4(up * turn.x - right * turn.y, 0), Vec4(0), Vec4(center, 1)));
    list.AddQuad(Vec2(-1), Vec2(1), area.min, area.max,
                 particle.color * Color(1, 1, 1, Ramp(1 - life, settings.fadeOut)));
  }
}

void ParticleSystem::WhenWoken() { chance_ = Random(random().Next()); }

void ParticleSystem::WhenActivated() {
  Painter::WhenActivated();
  EveryFrame(Phase::LateUpdate, &ParticleSystem::Update);
  if (settings.playsWhenActivated) Begin();
}

void ParticleSystem::WhenDeactivated() {
  Painter::WhenDeactivated();
  playing_ = false;
  particles_.clear();
}

// Nothing is born before the frame's end, so that an effect may be played first and put in its place afterwards.
void ParticleSystem::Begin() {
  playing_ = hasPlayed_ = justBegun_ = burstDue_ = true;
  elapsed_ = owed_ = 0;
}

void ParticleSystem::Update() {
  if (std::exchange(justBegun_, false)) {
    lastPosition_ = node().Position();
    for (float t = 0; settings.prewarms && t < settings.lifetime.max; t += kPrewarmStep) Advance(kPrewarmStep);
  }
  // A one-shot effect stays until its last particle has died, and its node goes in an update after
  // that. hasPlayed_ spares a node whose effect has not begun yet.
  if (playing_ || !particles_.empty()) {
    Advance(settings.usesRealTime ? time().RealDelta() : time().Delta());
  } else if (hasPlayed_ && settings.destroysNodeWhenDone) {
    node().Destroy();
  }
}

void ParticleSystem::Advance(float seconds) {
  const Vec3 pull = settings.gravity * node().Scale().x * seconds;
  // The factors of two half steps multiply to that of one whole step, so the slowing does not
  // depend on the frame rate.
  const float slowing = std::exp(-settings.drag * seconds);
  for (Particle& particle : particles_) {
    particle.velocity = (particle.velocity + pull) * slowing;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
    particle.age += seconds;
  }
  // The dead leave before the births, which frees their places under maxParticles.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  if (playing_) EmitOverTime(seconds);
}

void ParticleSystem::EmitOverTime(float seconds) {
  const Vec3 position = node().Position();
  // Both are taken even while emission is off, so switching it on again neither fills in the path
  // travelled meanwhile nor lets off an old burst.
  const Vec3 from = std::exchange(lastPosition_, position);
  const bool bursts = std::exchange(burstDue_, false);
  if (emissionEnabled) {
    if (bursts) Emit(settings.burst);
    owed_ += settings.rate * seconds + settings.ratePerDistance * glm::distance(from, position);
    // With a rate of 25, a step of 0.05 seconds owes 1.25: one particle is born and 0.25 is
    // carried over. Whole particles beyond maxParticles are dropped, not carried.
    const int count = static_cast<int>(std::min<float>(owed_, settings.maxParticles));
    owed_ -= std::floor(owed_);
    for (int i = 1; i <= count; ++i) Spawn(glm::mix(from, position, static_cast<float>(i) / count));
  }
  elapsed_ += seconds;
  if (elapsed_ < settings.duration) return;
  elapsed_ = 0;
  playing_ = burstDue_ = settings.loops;
}

void ParticleSystem::Spawn(Vec3 origin) {
  if (particleCount() >= settings.maxParticles) return;
  // Evenly over the cap of the sphere that `spread` allows.
  const float along = Draw({std::cos(glm::radians(settings.spread)), 1});
  const float around = Draw({0, 2 * kPi});
  const Vec3 heading(Vec2(std::cos(around), std::sin(around)) * std::sqrt(1 - along * along), along);

  const float scale = node().Scale().x;
  // The matrix turns and scales the ellipsoid with the node but, as this is a vector, leaves out
  // its position.
  const Vec3 offset = TransformVector(node().WorldMatrix(), chance_.InsideSphere() * settings.area);
  particles_.push_back({
      .position = settings.followsNode ? offset : origin + offset,
      .velocity = node().Rotation() * LookRotation(settings.direction) * heading * Draw(settings.speed) * scale,
      .color = settings.colors.empty() ? kWhite : chance_.Pick(settings.colors),
      .age = 0,
      .lifetime = Draw(settings.lifetime),
      .size = Draw(settings.size) * scale,
      .angle = glm::radians(Draw(settings.tilt)),
      .spin = glm::radians(Draw(settings.spin)),
      .swayPhase = Draw({0, 2 * kPi}),
  });
}

}  // namespace bawl
