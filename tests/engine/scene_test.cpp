/*
 * Checks how scenes load and unload, how nodes keep their pose when they change parents, and how
 * an event is raised while its listeners change. The scene tests define builders, ask for a load
 * and run frames until its outcome can be read. Destroyed components are noticed through their
 * Ref, which then turns false.
 */
#include "tests/support/engine_test.h"

namespace bawl {
namespace {

using testing::ElementsAre;
using SceneTest = EngineTest;

void ExpectNear(Vec3 actual, Vec3 expected) { EXPECT_LT(glm::distance(actual, expected), 1e-3f); }

TEST_F(SceneTest, AHeldSceneWakesOnlyAfterItIsAllowedAndUnloadingTakesTheOlderTwin) {
  Scenes& scenes = engine().scenes();
  std::vector<Ref<Component>> built;
  scenes.Define("Room", [&](Node& root) { built.push_back(root.Add<Component>()); });

  const auto load = scenes.Load("Room", Scenes::Activation::Held);
  // However many frames pass, a held load waits at kBuilt with its component inactive until
  // allowActivation is set.
  RunFrames(10);
  EXPECT_EQ(load->progress, SceneLoad::kBuilt);
  EXPECT_FALSE(scenes.IsLoaded("Room") || built.at(0)->IsActive());

  load->allowActivation = true;
  scenes.Load("Room");
  RunFrames(3);
  EXPECT_TRUE(load->done && built.at(0)->IsActive());
  EXPECT_THAT(scenes.LoadedNames(), ElementsAre("Stage", "Room", "Room"));

  // Two scenes bear this name now, and the one loaded first goes: built[0] is destroyed and
  // built[1] lives on.
  scenes.Unload("Room");
  EXPECT_TRUE(!built[0] && built[1]);
}

TEST_F(SceneTest, ASceneThatIsUnknownOrThrowsFailsAndLeavesNothing) {
  // The new root has no child of this name, so At throws in the middle of the build.
  engine().scenes().Define("Broken", [](Node& root) { root.At("Missing"); });
  for (const char* name : {"Broken", "Unknown"}) {
    const auto load = engine().scenes().Load(name);
    RunFrames(3);
    EXPECT_TRUE(load->failed && load->done) << name;
    EXPECT_EQ(log::TakeFaults().size(), 1u) << name;
  }
  EXPECT_EQ(engine().scenes().Root().ChildCount(), 2);
}

TEST_F(SceneTest, SpaceIsLeftHandedAndReparentingKeepsThePose) {
  ExpectNear(FromEuler({0, 90, 0}) * kForward, kRight);
  ExpectNear(FromEuler({90, 0, 0}) * kForward, -kUp);
  ExpectNear(FromEuler({90, 90, 90}) * kRight, kRight);  // z takes x to y, x takes y to z, y takes z to x.
  ExpectNear(ToEuler(FromEuler({20, -130, 75})), {20, -130, 75});

  Node& carriage = stage->AddChild("Carriage", {1, 0, 0}).SetLocalEuler({0, 90, 0}).SetLocalScale(2);
  Node& doll = stage->AddChild("Doll", {3, 0, 0});
  doll.SetParent(carriage);
  // The doll stands 2 to the right of the carriage, which is the carriage's forward after its turn
  // by 90 degrees; divided by the scale of 2, that is 1 along z.
  ExpectNear(doll.LocalPosition(), {0, 0, 1});
  ExpectNear(doll.Forward(), kForward);
  carriage.SetPosition({0, 5, 0});
  ExpectNear(doll.Position(), {2, 5, 0});
  EXPECT_THROW(carriage.SetParent(doll), std::logic_error);
}

TEST_F(SceneTest, ARaiseWorksOnTheListAsItWasWhenItBegan) {
  struct Ear : Component {
    void Hear(int value) { heard.push_back(value); }
    std::vector<int> heard;
  };
  Event<int> event;
  Ear &twice = Place<Ear>(), &removed = Place<Ear>(), &destroyed = Place<Ear>(), &added = Place<Ear>();
  // This listener subscribes first, so its changes fall in the middle of the first raise, before
  // the others are called.
  event.Subscribe(*stage, [&](int value) {
    if (value != 1) return;
    event.Unsubscribe(removed, &Ear::Hear);
    event.Unsubscribe(twice, &Ear::Hear);
    destroyed.Destroy();
    event.Subscribe(added, &Ear::Hear);
  });
  for (Ear* ear : {&twice, &twice, &removed, &destroyed}) event.Subscribe(*ear, &Ear::Hear);
  event.Raise(1);
  event.Raise(2);
  // One Unsubscribe takes away one of the two subscriptions, so 1 is heard twice and 2 once.
  EXPECT_THAT(twice.heard, ElementsAre(1, 1, 2));
  EXPECT_THAT(removed.heard, ElementsAre(1));
  // Unlike an unsubscribed listener, a destroyed one is passed over even in the raise that is
  // under way.
  EXPECT_THAT(destroyed.heard, ElementsAre());
  EXPECT_THAT(added.heard, ElementsAre(2));
}

}  // namespace
}  // namespace bawl
