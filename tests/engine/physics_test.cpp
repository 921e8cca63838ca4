/*
 * Puts colliders and rigid bodies on nodes, then casts rays or lets frames pass and compares
 * distances, events and resting places. A ray cast sees a node's new place without a frame in
 * between, while triggers and bodies need frames to react. Bodies begin as kinematic, so the
 * falling tests release them first, and most expected heights come from a floor whose top lies at
 * y = 0.
 */
#include "engine/physics/physics.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh.h"
#include "tests/support/engine_test.h"

namespace bawl {
namespace {

using PhysicsTest = EngineTest;

TEST_F(PhysicsTest, RaysMeetEachShapeWhereItsNodeIsNow) {
  // The scale of 2 applies to every measure. The box reaches 1 in front of z = 100, the sphere's
  // centre moves to 102 and its radius becomes 1, the cylinder's radius becomes 2, and the quad is
  // flat.
  const std::pair<ColliderShape, float> cases[] = {{BoxShape{}, 99},
                                                   {SphereShape{.center = {0, 0, 1}}, 101},
                                                   {CylinderShape{.radius = 1}, 98},
                                                   {MeshShape{Mesh::Quad({1, 1})}, 100}};
  for (const auto& [shape, distance] : cases) {
    Node& node = stage->AddChild("Prop");
    node.Add<Collider>(shape);
    // The collider was added first, so it has to follow the node to its new place and scale.
    node.SetPosition({5, 0, 100}).SetLocalScale(2);
    const auto hit = engine().physics().Raycast({{5, 0, 0}, kForward});
    ASSERT_TRUE(hit && hit->node == &node) << shape.index();
    EXPECT_NEAR(hit->distance, distance, 0.02f) << shape.index();
    EXPECT_NEAR(hit->normal.z, -1, 0.02f) << shape.index();
    EXPECT_FALSE(engine().physics().Raycast({{5, 1.1f, 0}, kForward})) << shape.index();
    // The limit of 90 falls short of the nearest surface, which is at 98.
    EXPECT_FALSE(engine().physics().Raycast({{5, 0, 0}, kForward}, 90)) << shape.index();
    // Removed so that it cannot stand in the way of the next shape's ray.
    node.Destroy();
  }
}

TEST_F(PhysicsTest, TheNearestActiveColliderOnAnAskedLayerWins) {
  std::vector<Node*> row;
  // The nearest one, at z = 2, is inactive and the next, at 4, is on the ignored layer. The
  // default ray therefore reaches 6, and asking for all layers brings back 4 but not 2.
  for (float z : {8, 6, 4, 2}) row.push_back(&stage->AddChild("Prop", {0, 0, z}).Add<Collider>().node());
  row[3]->SetActive(false);
  row[2]->layer = Layer::IgnoreRaycast;
  EXPECT_EQ(engine().physics().Raycast({})->node, row[1]);
  EXPECT_EQ(engine().physics().Raycast({}, kInfinity, kAllLayers)->node, row[2]);
}

TEST_F(PhysicsTest, ATriggerReportsEnteringAndLeavingOnce) {
  Collider& bowl = stage->AddChild("Bowl").Add<Collider>(SphereShape{1});
  Node& egg = stage->AddChild("Egg", {1.4f, 1.4f, 0});  // Within the bowl's bounds, but not the bowl.
  // The default box is 1 wide, so its nearest corner is at (0.9, 0.9), about 1.27 from the centre
  // of a bowl of radius 1.
  egg.Add<Collider>();
  bowl.isTrigger = true;
  std::string events;
  bowl.Listen(bowl.onTriggerEnter, [&](Collider& other) { events += other.node().name + " in, "; });
  bowl.Listen(bowl.onTriggerExit, [&](Collider& other) { events += other.node().name + " out"; });
  RunFrames(5);
  EXPECT_EQ(events, "");
  // At 1.2 the egg's side is at 0.7, inside the bowl; at 0 it stays inside, and at 3 it is out.
  // Several frames at each place would reveal a repeated event.
  for (float x : {1.2f, 0.0f, 3.0f}) {
    egg.SetPosition({x, 0, 0});
    RunFrames(5);
  }
  EXPECT_EQ(events, "Egg in, Egg out");
}

TEST_F(PhysicsTest, AHitOnAMeshSaysWhereOnItsTextureItIs) {
  Node& face = stage->AddChild("Face");
  face.Add<Collider>(MeshShape{Mesh::Quad({2, 2})});
  face.SetPosition({0, 0, 10}).SetEuler({0, 0, 90}).SetLocalScale({1, 3, 1});
  // The quad is turned a quarter and stretched, so its u runs up the screen and its v to the left.
  const std::pair<Vec2, Vec2> cases[] = {
      {{0, 0}, {0.5f, 0.5f}}, {{0, 0.5f}, {0.75f, 0.5f}}, {{-1.5f, -0.5f}, {0.25f, 0.75f}}};
  // The turned quad is 2 high and 6 wide. For (-1.5, -0.5), u is 0.5 - 0.5 / 2 = 0.25 and v is 0.5
  // + 1.5 / 6 = 0.75.
  for (const auto& [where, uv] : cases) {
    const auto hit = engine().physics().Raycast({Vec3(where, 0), kForward});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->uv.x, uv.x, 1e-3f) << where.x << "," << where.y;
    EXPECT_NEAR(hit->uv.y, uv.y, 1e-3f) << where.x << "," << where.y;
  }
  // Stands in front of the face, and a box has no texture coordinates to report, so they are zero.
  stage->AddChild("Box", {0, 0, 5}).Add<Collider>();
  EXPECT_EQ(engine().physics().Raycast({{}, kForward})->uv, Vec2(0));
}

TEST_F(PhysicsTest, ABlockThatIsSetFreeFallsOntoAFloorAndABlastThrowsItOff) {
  Node& floor = stage->AddChild("Floor", {0, -0.5f, 0});
  floor.Add<Collider>(BoxShape{.size = {20, 1, 20}});
  floor.Add<RigidBody>();
  Node& block = stage->AddChild("Block", {0, 3, 0});
  block.Add<Collider>(BoxShape{.size = {1, 1, 1}});
  RigidBody& body = block.Add<RigidBody>();
  RunFor(1);
  EXPECT_EQ(block.Position(), Vec3(0, 3, 0)) << "a kinematic body stays where it is put";

  body.SetKinematic(false);
  RunFor(0.5);
  EXPECT_LT(block.Position().y, 2.0f) << "about 1.2 m in half a second";
  RunFor(3);
  EXPECT_NEAR(block.Position().y, 0.5f, 0.05f) << "it rests on the floor";

  // A blast beside it throws it away from the blast and up, and sets it turning; one beyond its radius does nothing.
  body.AddExplosionForce(500, {-3, 0.5f, 0}, 2);
  RunFrames();
  EXPECT_NEAR(body.velocity().x, 0, 0.01f);
  // The blast is at floor height, below the block's centre, so the push away from it also points
  // upwards.
  body.AddExplosionForce(500, {-1.5f, 0, 0}, 10);
  RunFrames();
  EXPECT_GT(body.velocity().x, 3);
  EXPECT_GT(body.velocity().y, 0);
  EXPECT_GT(glm::length(body.angularVelocity()), 0.1f);
  // Taken right after the blast, before the fall and the floor change the speed; it is the measure
  // for the second blast below.
  const float thrown = body.velocity().x;
  RunFor(0.5);
  EXPECT_GT(block.Position().x, 1);

  // A weaker blast farther away pushes less.
  Node& other = stage->AddChild("Other", {0, 0.5f, 5});
  other.Add<Collider>(BoxShape{.size = {1, 1, 1}});
  RigidBody& far = other.Add<RigidBody>();
  far.SetKinematic(false);
  // The force is the same 500 and the blast is 6 away instead of 1.5, so the distance alone must
  // more than halve the speed.
  far.AddExplosionForce(500, {-6, 0, 5}, 10);
  RunFrames();
  EXPECT_GT(far.velocity().x, 0);
  EXPECT_LT(far.velocity().x, thrown / 2);
}

TEST_F(PhysicsTest, AKinematicFloorThatGrowsCatchesWhatFallsOnItsNewPart) {
  Node& floor = stage->AddChild("Floor", {0, -0.5f, 0});
  floor.Add<Collider>(BoxShape{.size = {2, 1, 2}});
  floor.Add<RigidBody>();
  // Lets the physics take in the floor at its first size, so that the scaling is a change to an
  // existing body.
  RunFrames();
  floor.SetLocalScale({10, 1, 10});
  // At x = 4 the ball is beyond the first floor, which ends at 1, and above the grown one, which
  // ends at 10.
  Node& ball = stage->AddChild("Ball", {4, 2, 0});
  ball.Add<Collider>(SphereShape{0.5f});
  ball.Add<RigidBody>().SetKinematic(false);
  RunFor(2);
  EXPECT_NEAR(ball.Position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsTest, ABodyWithoutGravityFloatsAndStartsAgainWhereItsNodeIs) {
  Node& ball = stage->AddChild("Ball", {0, 5, 0});
  ball.Add<Collider>(SphereShape{0.5f});
  RigidBody& floating = ball.Add<RigidBody>();
  floating.SetUseGravity(false);
  floating.SetKinematic(false);
  floating.AddImpulse({0, 0, 2});
  RunFor(1);
  EXPECT_NEAR(ball.Position().y, 5, 0.01f);
  EXPECT_GT(ball.Position().z, 1.5f);

  // Switched off, it stops taking part; switched on again, it starts from where its node is.
  ball.SetActive(false);
  RunFor(1);
  // The node is moved while it is off. A body that resumed from its own last place would put the
  // ball back beyond z = 1.5.
  ball.SetPosition({0, 5, 0}).SetActive(true);
  RunFrames();
  EXPECT_NEAR(ball.Position().z, 0, 0.2f);
}

}  // namespace
}  // namespace bawl
