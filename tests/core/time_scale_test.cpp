/*
 * Checks which alteration of the time scale wins when several are active, and how timed ones end.
 */
#include "core/time/time_scale_manager.h"
#include "tests/support/engine_test.h"

namespace bawl {
namespace {

using enum TimeScaleManager::TimeScaleLayer;
using TimeScaleTest = EngineTest;

TEST_F(TimeScaleTest, TheLowestLayerWinsThenTheStrongestThenTheOldest) {
  const Time& time = engine().time();
  TimeScaleManager::StartAlteration(1.5f, -1, Effect);
  TimeScaleManager::StartAlteration(0.5f, -1, Effect);
  // 1.5 and 0.5 are equally far from 1, so the older one wins. The 2 added next is farther away
  // and prevails once the lower layers have ended.
  EXPECT_EQ(time.scale, 1.5f);
  TimeScaleManager::StartAlteration(2, -1, Effect);
  {
    const TimeScaleManager::Hold pause(1e-6f, Pause);
    const auto ad = TimeScaleManager::StartAlteration(1e-5f, -1, Ad);
    EXPECT_EQ(time.scale, 1e-5f);
    TimeScaleManager::EndAlteration(ad);
    EXPECT_EQ(time.scale, 1e-6f);
    // The fixed step shrinks with the scale, 0.02 times 1e-6.
    EXPECT_FLOAT_EQ(time.fixedStep, 2e-8f);
  }
  EXPECT_EQ(time.scale, 2);
  TimeScaleManager::EndAllAlterations();
  EXPECT_EQ(time.scale, 1);
}

TEST_F(TimeScaleTest, ATimedPauseEndsInRealTimeAndPhysicsKeepsItsPace) {
  // A duration of 0 ends at once, whereas -1 above lasts until it is ended.
  TimeScaleManager::StartAlteration(0.5f, 0, Effect);
  EXPECT_EQ(engine().time().scale, 1);

  RunFrames();  // Leaves part of a fixed step over.
  int fixedSteps = 0;
  Place().EveryFrame(Phase::FixedStep, [&] { ++fixedSteps; });
  TimeScaleManager::StartAlteration(1e-6f, 3, Pause);
  RunFor(2.9);
  EXPECT_TRUE(TimeScaleManager::IsPaused());
  RunFor(0.1);
  EXPECT_EQ(engine().time().scale, 1);
  // Three real seconds at 0.02 per step make 150, and the leftover time may shift that by one.
  EXPECT_NEAR(fixedSteps, 150, 1);
}

}  // namespace
}  // namespace bawl
