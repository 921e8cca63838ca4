// A cloud of small pictures that face the camera. It draws its chance from the engine's once, when it wakes, so an
// effect never changes what else happens in a run. Deactivating it stops it and removes its particles.
#pragma once

#include "engine/particles/particle_settings.h"
#include "engine/random.h"
#include "engine/render/painter.h"

namespace bawl {

class ParticleSystem : public Painter {
 public:
  explicit ParticleSystem(ParticleSettings settings = {}) : settings(std::move(settings)) {}

  ParticleSettings settings;
  // While this is off, a playing system gives birth to nothing by itself.
  bool emissionEnabled = true;
  // When set, this area of this texture is drawn in place of the speck.
  std::shared_ptr<Texture> texture;
  Rect uv{{0, 0}, {1, 1}};

  // These three also reach the systems on the nodes below. Play starts over, unless it is already looping.
  void Play();
  // Particles that are alive live on.
  void Stop();
  void Clear();

  void Emit(int count);
  bool isPlaying() const { return playing_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }

  void Paint(DrawList& list, const View& view) override;

 protected:
  void WhenWoken() override;
  void WhenActivated() override;
  void WhenDeactivated() override;

 private:
  struct Particle {
    Vec3 position, velocity;
    Color color;
    float age, lifetime, size, angle, spin, swayPhase;
  };

  void Begin();
  void Update();
  void Advance(float seconds);
  void EmitOverTime(float seconds);
  void Spawn(Vec3 origin);
  float Draw(Interval range) { return chance_.Range(range.min, range.max); }

  std::vector<Particle> particles_;
  std::shared_ptr<Texture> specks_;
  Random chance_{0};
  bool playing_ = false;
  bool hasPlayed_ = false;
  bool justBegun_ = false;
  bool burstDue_ = false;
  float elapsed_ = 0;
  float owed_ = 0;  // The fraction of a particle carried to the next frame.
  Vec3 lastPosition_{0};
};

}  // namespace bawl
