// The lifetime rules: what happens to hooks, routines, tasks, tweens and subscriptions when their owner goes.
#include "engine/tween/tweener.h"
#include "tests/support/engine_test.h"

namespace bawl {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Diary = std::vector<std::string>;

// A component that writes its hooks into a diary and counts its updates. Without a diary it notes
// nothing, so tests that only need the counters can place it bare.
struct Actor : Component {
  explicit Actor(Diary* diary = nullptr) : diary(diary) {}
  void Note(const char* what) {
    if (diary) diary->push_back(node().name + " " + what);
  }
  void WhenWoken() override { Note(partner ? "woke wired" : "woke"); }
  void WhenActivated() override {
    Note("on");
    // Registered at each activation. The registration has to lapse when the node goes inactive, or
    // a second activation would count every frame twice.
    EveryFrame(Phase::Update, [this] { ++updates; });
  }
  // Starting has to come before the first update; a count above zero here means that it came too
  // late.
  void WhenStarted() override { Note(updates == 0 ? "started" : "started late"); }
  void WhenDeactivated() override { Note("off"); }
  void WhenDestroyed() override { Note("gone"); }

  // Counts a step a frame; `held` is released when the routine ends in any way.
  Routine Count(int& steps, std::shared_ptr<int> held = nullptr) {
    while (true) {
      ++steps;
      co_await NextFrame();
    }
  }
  // Destroys its own node while running. The code up to the next co_await still executes, so
  // `steps` grows by one, but the wait on Count must never begin.
  Routine DieMidway(int& steps) {
    co_await NextFrame();
    node().Destroy();
    ++steps;
    co_await Count(steps);
  }
  Task<int> Answer() {
    co_await Seconds(1);
    co_return updates;
  }

  Diary* diary;
  Ref<Actor> partner;
  int updates = 0;
};

using Lifetime = EngineTest;

TEST_F(Lifetime, ATemplateIsWiredBeforeItWakesAndItsHooksRunInOrder) {
  Diary diary;
  const Ref<Node> toy = stage->Assemble("a", [&](Node& node) {
    Actor& first = node.Add<Actor>(&diary);
    // Set inside the recipe, before the hooks run, which is why "a" wakes wired. The child has no
    // partner and notes a plain "woke".
    first.partner = node.AddChild("b").Add<Actor>(&diary);
  });
  // The exchange empties the diary, so each check sees only what was noted since the last one.
  EXPECT_THAT(std::exchange(diary, {}), ElementsAre("a woke wired", "b woke", "a on", "b on"));
  RunFrames();
  EXPECT_THAT(std::exchange(diary, {}), ElementsAre("a started", "b started"));

  const Ref<Actor> child = toy->At("b").Get<Actor>();
  toy->Destroy();
  // The whole tree goes off before any part of it is gone, parent before child each time.
  EXPECT_THAT(diary, ElementsAre("a off", "b off", "a gone", "b gone"));
  EXPECT_FALSE(toy || child);
  EXPECT_THROW(child->Note("used"), std::logic_error);
}

TEST_F(Lifetime, EverythingAnOwnerStartedDiesWithIt) {
  // Counted before anything is made and again after the block has closed, so an object left behind
  // shows as a difference.
  const size_t objectsBefore = Object::Count();
  {
    Event<> bell;
    Actor& actor = Place<Actor>();
    int calls = 0;
    const auto held = std::make_shared<int>();
    // From here on one of each kind is started: a routine, a task, a delay, a subscription and a
    // tween. The tween moves the stage, not the actor, so if it outlived its owner the movement
    // could still be seen.
    actor.StartRoutine(actor.Count(calls, held));
    actor.StartTask(actor.Count(calls, held));
    actor.Delay(0.2f, [&] { ++calls; });
    actor.Listen(bell, [&] { ++calls; });
    actor.Tweens().Move(*stage, {1, 0, 0}, 0.2f).OnComplete([&] { ++calls; });
    RunFrames(3);

    actor.node().Destroy();
    const int callsAtDeath = calls;
    const Vec3 placeAtDeath = stage->Position();
    bell.Raise();
    // Long enough for the delay and the tween of 0.2 seconds to have run out, had they lived on.
    RunFor(1);
    EXPECT_EQ(calls, callsAtDeath);
    EXPECT_EQ(stage->Position(), placeAtDeath);
    // Both coroutines hold a copy, so a count of 1 means that their frames have been destroyed.
    EXPECT_EQ(held.use_count(), 1) << "the locals of stopped routines are destroyed";
  }
  EXPECT_EQ(Object::Count(), objectsBefore);
}

TEST_F(Lifetime, OnlyRoutinesStopWhenTheirObjectGoesInactiveAndTheyStayStopped) {
  Actor& actor = Place<Actor>();
  int routineSteps = 0, taskSteps = 0;
  bool called = false;
  actor.StartRoutine(actor.Count(routineSteps));
  actor.StartTask(actor.Count(taskSteps));
  actor.Delay(0.05f, [&] { called = true; });
  actor.Tweens().Scale(actor.node(), 2, 0.05f);
  // The first step of each coroutine has already run. Over the five inactive frames the task, the
  // delay and the tween go on, and only the routine and the updates stop.
  actor.node().SetActive(false);
  RunFrames(5);
  EXPECT_TRUE(called);
  EXPECT_EQ(actor.node().LocalScale(), Vec3(2));

  actor.node().SetActive(true);
  RunFrames(5);
  EXPECT_EQ(routineSteps, 1);
  // One step at the start and one for each of the ten frames. The routine keeps its single step
  // because activating the node does not revive it.
  EXPECT_EQ(taskSteps, 11);
  EXPECT_EQ(actor.updates, 5);
}

TEST_F(Lifetime, AnOwnerMayDestroyItselfFromInsideItsRoutineTweenOrHandler) {
  // Each part adds a different amount, so a wrong total tells which one ran on: 1 is the step
  // allowed in the routine, 10 the later tween callback, 100 the second handler.
  int steps = 0;
  Actor& inRoutine = Place<Actor>();
  inRoutine.StartRoutine(inRoutine.DieMidway(steps));

  Actor& inTween = Place<Actor>();
  inTween.Tweens().Sequence().AppendCallback([&] { inTween.node().Destroy(); }).AppendCallback([&] { steps += 10; });

  struct Ringer : Component {
    Event<> bell;
  };
  Ringer& ringer = Place<Ringer>();
  // The bell belongs to the very component that this handler destroys while the bell is being
  // raised.
  ringer.Listen(ringer.bell, [&] { ringer.node().Destroy(); });
  ringer.Listen(ringer.bell, [&] { steps += 100; });
  ringer.bell.Raise();

  RunFrames(5);
  EXPECT_EQ(steps, 1);
}

Routine AskOf(Actor& actor, bool& answered) {
  co_await actor.Answer();
  answered = true;
}

TEST_F(Lifetime, ATaskEndsWhenTheObjectItIsWaitingInsideDies) {
  Actor& mortal = Place<Actor>();
  bool answered = false;
  // The job is owned by the scene host, not by the actor, so it ends only because the task it
  // awaits dies with the actor. Otherwise it would wait forever for an answer.
  const Ref<Job> job = engine().scenes().Host().StartTask(AskOf(mortal, answered));
  RunFrames(3);
  mortal.node().Destroy();
  RunFor(2);
  EXPECT_FALSE(answered || job);
}

Routine Fail() {
  co_await NextFrame();
  throw std::runtime_error("in a routine");
}

TEST_F(Lifetime, AnEscapedFailureIsAFaultAndTheFrameGoesOn) {
  Actor& broken = Place<Actor>();
  broken.EveryFrame(Phase::Update, [] { throw std::runtime_error("in an update"); });
  broken.StartRoutine(Fail());
  broken.Tweens().Run(0, 1, 1, [](float) { throw std::runtime_error("in a tween"); });
  // Placed after the broken actor, so it is updated in the same frame only if the failure there
  // did not stop the loop.
  const Actor& healthy = Place<Actor>();
  RunFrames();
  EXPECT_EQ(healthy.updates, 1);
  // The order is that of the frame: updates, then routines, then tweens.
  EXPECT_THAT(log::TakeFaults(), ElementsAre(HasSubstr("an update"), HasSubstr("a routine"), HasSubstr("a tween")));
}

Routine WaitBoth(Diary& diary) {
  co_await RealSeconds(0.5);
  diary.push_back("real");
  co_await Seconds(0.5);
  diary.push_back("game");
}

TEST_F(Lifetime, RealTimeGoesOnWhileGameTimeCrawls) {
  Diary diary;
  // Three real seconds now bring only millionths of a game second, so the first wait ends and the
  // second hardly moves.
  engine().time().scale = 1e-6f;
  Place().StartRoutine(WaitBoth(diary));
  RunFor(3);
  EXPECT_THAT(diary, ElementsAre("real"));
  engine().time().scale = 1;
  RunFor(0.5);
  EXPECT_THAT(diary, ElementsAre("real", "game"));
}

}  // namespace
}  // namespace bawl
