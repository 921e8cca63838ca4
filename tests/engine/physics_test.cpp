#include "engine/physics/physics.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "tests/support/engine_test.h"

namespace bawl {
namespace {

using PhysicsTest = EngineTest;

TEST_F(PhysicsTest, RaysMeetEachShapeWhereItsNodeIsNow) {
  const std::pair<ColliderShape, float> cases[] = {{BoxShape{}, 99},
                                                   {SphereShape{.center = {0, 0, 1}}, 101},
                                                   {CylinderShape{.radius = 1}, 98},
                                                   {MeshShape{Mesh::Quad({1, 1})}, 100}};
  for (const auto& [shape, distance] : cases) {
    Node& node = stage->AddChild("Prop");
    node.Add<Collider>(shape);
    node.SetPosition({5, 0, 100}).SetLocalScale(2);
    const auto hit = engine().physics().Raycast({{5, 0, 0}, kForward});
    ASSERT_TRUE(hit && hit->node == &node) << shape.index();
    EXPECT_NEAR(hit->distance, distance, 0.02f) << shape.index();
    EXPECT_NEAR(hit->normal.z, -1, 0.02f) << shape.index();
    EXPECT_FALSE(engine().physics().Raycast({{5, 1.1f, 0}, kForward})) << shape.index();
    EXPECT_FALSE(engine().physics().Raycast({{5, 0, 0}, kForward}, 90)) << shape.index();
    node.Destroy();
  }
}

TEST_F(PhysicsTest, TheNearestActiveColliderOnAnAskedLayerWins) {
  std::vector<Node*> row;
  for (float z : {8, 6, 4, 2}) row.push_back(&stage->AddChild("Prop", {0, 0, z}).Add<Collider>().node());
  row[3]->SetActive(false);
  row[2]->layer = Layer::IgnoreRaycast;
  EXPECT_EQ(engine().physics().Raycast({})->node, row[1]);
  EXPECT_EQ(engine().physics().Raycast({}, kInfinity, kAllLayers)->node, row[2]);
}

TEST_F(PhysicsTest, ATriggerReportsEnteringAndLeavingOnce) {
  Collider& bowl = stage->AddChild("Bowl").Add<Collider>(SphereShape{1});
  Node& egg = stage->AddChild("Egg", {1.4f, 1.4f, 0});  // Within the bowl's bounds, but not the bowl.
  egg.Add<Collider>();
  bowl.isTrigger = true;
  std::string events;
  bowl.Listen(bowl.onTriggerEnter, [&](Collider& other) { events += other.node().name + " in, "; });
  bowl.Listen(bowl.onTriggerExit, [&](Collider& other) { events += other.node().name + " out"; });
  RunFrames(5);
  EXPECT_EQ(events, "");
  for (float x : {1.2f, 0.0f, 3.0f}) {
    egg.SetPosition({x, 0, 0});
    RunFrames(5);
  }
  EXPECT_EQ(events, "Egg in, Egg out");
}

}  // namespace
}  // namespace bawl
