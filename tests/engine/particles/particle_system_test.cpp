/*
 * Runs emitters for a set time or distance and counts the live particles. Emission by time, by
 * distance and in bursts each has its own test, and together they cover pausing, the particle cap,
 * playing through to children and removal of the node.
 */
#include "engine/particles/particle_system.h"

#include "tests/support/engine_test.h"

namespace bawl {
namespace {

class ParticleSystemTest : public EngineTest {
 protected:
  ParticleSystem& Emitter(ParticleSettings settings) { return stage->AddChild("Effect").Add<ParticleSystem>(settings); }
};

TEST_F(ParticleSystemTest, EmitsByTimeUntilSwitchedOffAndStandsStillInAPause) {
  // In 1.05 seconds ten particles are due, and the spare 0.05 keeps the count off a boundary. None
  // has reached its lifetime of 2.
  ParticleSystem& steam = Emitter({.rate = 10, .lifetime = 2});
  RunFor(1.05);
  EXPECT_EQ(steam.particleCount(), 10);
  engine().time().scale = 0;
  // Longer than a lifetime, so particles that aged during the pause would be missing.
  RunFor(5);
  EXPECT_EQ(steam.particleCount(), 10);
  engine().time().scale = 1;
  steam.emissionEnabled = false;
  RunFor(2.1);
  EXPECT_EQ(steam.particleCount(), 0);
  EXPECT_TRUE(steam.isPlaying());
}

TEST_F(ParticleSystemTest, EmitsByDistanceButNotForBeingPutInPlace) {
  ParticleSystem& trail = Emitter({.ratePerDistance = 3, .maxParticles = 20, .lifetime = 9});
  // Moved before the first frame, so these 100 units are placement and emit nothing. The next 2
  // units give 2 * 3 = 6.
  trail.node().SetPosition({100, 0, 0});
  RunFrames();
  EXPECT_EQ(trail.particleCount(), 0);
  trail.node().SetPosition({102, 0, 0});
  RunFrames();
  EXPECT_EQ(trail.particleCount(), 6);
  // This distance asks for about 3e9 particles, more than a 32-bit int holds, and just the cap of
  // 20 may come out.
  trail.node().SetPosition({1e9f, 0, 0});
  RunFrames();
  EXPECT_EQ(trail.particleCount(), 20);
}

TEST_F(ParticleSystemTest, ABurstWaitsForPlayReachesChildrenAndCanRemoveItself) {
  const ParticleSettings once{.playsWhenActivated = false, .loops = false, .duration = 0.1f, .burst = 5};
  const Ref<ParticleSystem> splash = Emitter(once);
  // Set on the parent alone, whose removal takes the child along.
  splash->settings.destroysNodeWhenDone = true;
  const auto& drops = splash->node().AddChild("Drops").Add<ParticleSystem>(once);
  RunFor(1);
  splash->Play();
  // Emission ended after 0.1 seconds, yet the node must still be there while its drops live; it is
  // gone by 1.1.
  RunFor(0.5);
  EXPECT_EQ(drops.particleCount(), 5);
  EXPECT_FALSE(splash->isPlaying());
  RunFor(0.6);
  EXPECT_FALSE(splash);
}

}  // namespace
}  // namespace bawl
