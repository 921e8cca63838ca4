/*
 * Checks tweens, sequences, paths and easing curves by running the engine for a set time and
 * reading where the node has got to. Slide starts a linear move to an absolute x, and XAfter adds
 * to the time already run, so the times within a test add up. The easing tests call Eased directly
 * and need no engine.
 */
#include "engine/tween/tween_path.h"
#include "engine/tween/tweener.h"
#include "tests/support/engine_test.h"

namespace bawl {
namespace {

struct TweenTest : EngineTest {
  // These three are initialised in this order, each from the one before.
  Component& owner = Place();
  Node& node = owner.node();
  Tweener tweens = owner.Tweens();

  Tween& Slide(float x, float seconds) { return tweens.Move(node, {x, 0, 0}, seconds).SetEase(Ease::Linear); }
  float XAfter(double seconds) {
    RunFor(seconds);
    return node.Position().x;
  }
};

TEST_F(TweenTest, ItReadsItsStartAfterItsDelayAndTheNewestWins) {
  std::string events;
  Slide(4, 1).SetDelay(0.5f).OnStart([&] { events += "start "; }).OnComplete([&] { events += "end"; });
  RunFor(0.25);
  node.SetPosition({2, 0, 0});
  EXPECT_EQ(events, "");
  // One second has passed, half of it in the delay, so the move is halfway from 2, where the node
  // stood when the delay ended, to 4.
  EXPECT_NEAR(XAfter(0.75), 3, 1e-4);
  Slide(-1, 0.5f);
  // The first move has half a second left and ends together with this one, whose value is the one
  // that stays.
  EXPECT_EQ(XAfter(0.5), -1);
  EXPECT_EQ(events, "start end");
}

TEST_F(TweenTest, LoopsOfEachKindPassTheRightPlaces) {
  using enum Tween::Loop;
  // The second loop, a quarter in, starts over at 0.25, runs back from 1 to 0.75, or goes on from
  // 1 to 1.25.
  for (const auto& [kind, inSecondLoop, atEnd] :
       {std::tuple(Restart, 0.25f, 1.0f), {Yoyo, 0.75f, 0.0f}, {Incremental, 1.25f, 2.0f}}) {
    node.SetPosition({});
    const Ref<Tween> tween = Slide(1, 1).SetLoops(2, kind);
    EXPECT_NEAR(XAfter(1.25), inSecondLoop, 1e-4);
    EXPECT_EQ(XAfter(0.75), atEnd);
    // A finished tween is destroyed, which empties the Ref.
    EXPECT_FALSE(tween);
  }
}

TEST_F(TweenTest, ASequencePlaysItsPartsInTurnEveryLoopAndDiesWholeByItsId) {
  int calls = 0;
  // One loop lasts 2 seconds: the slide to 1 with the scaling beside it until 0.5, a pause until
  // 1, the callback, and the slide to 3 until 2.
  tweens.Sequence()
      .Append(Slide(1, 0.5f))
      .Join(tweens.Scale(node, 2, 0.25f))
      .AppendInterval(0.5f)
      .AppendCallback([&] { ++calls; })
      .Append(Slide(3, 1))
      .SetLoops(Tween::kForever)
      .SetId("walk");
  EXPECT_NEAR(XAfter(0.25), 0.5f, 1e-4);
  EXPECT_EQ(node.LocalScale(), Vec3(2));
  EXPECT_NEAR(XAfter(1.25), 2, 1e-4);
  // At 2.25 seconds the second loop is a quarter of a second in and has started from 0 again, not
  // from 3.
  EXPECT_NEAR(XAfter(0.75), 0.5f, 1e-4);
  EXPECT_NEAR(XAfter(1.25), 2, 1e-4);
  tweens.Kill("walk");
  EXPECT_NEAR(XAfter(3), 2, 1e-4);
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(tweens.IsTweening(node));
}

TEST_F(TweenTest, PunchesShakesAndJumpsLeaveHomeAndEndWhereTheyShould) {
  // The jump's target is the origin, where the node starts, so for all three kinds the distance
  // from the origin tells how far it is from home.
  const std::function<void()> kinds[] = {[&] { tweens.Punch(PositionOf(node), Vec3(1), 1, 4); },
                                         [&] { tweens.Shake(PositionOf(node), Vec3(1), 1); },
                                         [&] { tweens.Jump(PositionOf(node), Vec3(0), 1, 2, 1); }};
  for (const auto& start : kinds) {
    start();
    RunFor(0.1);
    EXPECT_GT(glm::length(node.Position()), 0.1f);
    RunFor(1);
    EXPECT_LT(glm::length(node.Position()), 1e-5f);
  }
}

TEST_F(TweenTest, APathKeepsAnEvenPaceOverUnevenWaypoints) {
  auto& path = node.Add<TweenPath>();
  path.waypoints = {{0, 0, 0}, {1, 0, 0}, {4, 0, 0}};
  int arrivals = 0;
  owner.Listen(path.onComplete, [&] { ++arrivals; });
  path.Restart();
  // Half the time covers half the length of 4; an equal time for each stretch would put the node
  // at 1 instead.
  EXPECT_NEAR(XAfter(0.5), 2, 0.01f);
  EXPECT_NEAR(node.Forward().x, 1, 1e-4);
  EXPECT_EQ(XAfter(0.5), 4);
  EXPECT_EQ(arrivals, 1);
}

TEST(EaseTest, EveryCurveIsContinuousFromZeroToOne) {
  for (int ease = 0; ease <= static_cast<int>(Ease::InOutFlash); ++ease) {
    const auto at = [ease](int step) { return Eased(static_cast<Ease>(ease), step / 1000.0f); };
    // A step is a thousandth of the time, so the limit allows steep curves, up to a slope of 30,
    // but no jump.
    for (int step = 0; step < 1000; ++step) ASSERT_NEAR(at(step), at(step + 1), 0.03f) << "ease " << ease;
  }
}

TEST(EaseTest, ABackSwingsAsFarAsItsOvershootAndAFlashFlickersItsCountOfTimes) {
  const auto deepest = [](float overshoot) {
    float least = 0;
    for (int step = 0; step <= 100; ++step) least = std::min(least, Eased(Ease::InBack, step / 100.0f, overshoot));
    return least;
  };
  EXPECT_NEAR(deepest(kDefaultOvershoot), -0.1f, 0.01f);
  EXPECT_LT(deepest(3), deepest(kDefaultOvershoot) - 0.1f);
  EXPECT_EQ(deepest(0), 0);

  for (const int flashes : {1, 2, 3}) {
    int arrivals = 0;
    float last = 0;
    bool rising = true;
    for (int step = 1; step <= 1000; ++step) {
      const float now = Eased(Ease::InOutFlash, step / 1000.0f, static_cast<float>(flashes));
      // A peak is counted when the curve begins to fall. The last one, at the very end, has no
      // fall after it, hence the one added below.
      if (rising && now < last) ++arrivals;
      rising = now >= last;
      last = now;
    }
    EXPECT_EQ(arrivals + 1, flashes) << "it reaches the end once for each flash";
    EXPECT_EQ(last, 1);
  }
}

}  // namespace
}  // namespace bawl
