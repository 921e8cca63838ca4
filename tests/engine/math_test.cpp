/*
 * Checks the signed distance from a ray to a plane and the containment test of a bounding box,
 * with values that can be worked out by hand and no engine running.
 */
#include "engine/math.h"

#include <gtest/gtest.h>

namespace bawl {
namespace {

TEST(MathTest, ARayMeetsAPlaneAheadBehindOrNever) {
  const Plane ground = Plane::Through({0, 2, 0}, kUp);
  const Ray down{{1, 5, 1}, -kUp};
  // From y = 5 down to the plane at y = 2 is 3. Facing away gives -3 rather than no result, so a
  // caller that wants only hits ahead must check the sign.
  EXPECT_FLOAT_EQ(*ground.Raycast(down), 3);
  EXPECT_FLOAT_EQ(*ground.Raycast({{1, 5, 1}, kUp}), -3) << "behind the ray's origin";
  EXPECT_FALSE(ground.Raycast({{1, 5, 1}, kForward})) << "parallel";
  const Ray slant{{0, 4, 0}, glm::normalize(Vec3(1, -1, 0))};
  // Dropping 2 along a 45 degree slope also moves 2 along x.
  EXPECT_NEAR(slant.At(*ground.Raycast(slant)).x, 2, 1e-5f);
}

TEST(MathTest, ABoxContainsWhatIsOnItsEdgesAndNothingWhenEmpty) {
  Bounds box;
  EXPECT_FALSE(box.Contains({0, 0, 0}));
  box.Include({-1, 0, -1});
  box.Include({1, 2, 1});
  for (const Vec3& inside : {Vec3(0, 1, 0), Vec3(1, 2, 1), Vec3(-1, 0, 0.5f)}) EXPECT_TRUE(box.Contains(inside));
  for (const Vec3& outside : {Vec3(0, 2.01f, 0), Vec3(-1.01f, 1, 0), Vec3(0, 1, 5)})
    EXPECT_FALSE(box.Contains(outside));
}

}  // namespace
}  // namespace bawl
