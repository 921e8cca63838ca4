/*
 * Checks the art kit's shapes by measuring their meshes: volume against exact formulas, the
 * finishes kept after adding, the triangles left after hollowing, and how far shading darkens a
 * floor under a ball.
 */
#include "art/kit/shapes.h"

#include <gtest/gtest.h>

#include "art/kit/occlusion.h"
#include "art/kit/piece.h"

namespace bawl::art {
namespace {

// Comes out wrong, or negative, when a shape has holes or faces that are inside out.
float Volume(const Shape& shape) {
  float volume = 0;
  for (const Shape::Triangle& triangle : shape.triangles) {
    // Each triangle forms a tetrahedron with the origin, and the signed volumes add up to that of
    // the shape. The shift changes nothing for a closed shape, but without it a missing face in a
    // plane through the origin would add zero and go unnoticed.
    const auto corner = [&](int i) { return shape.vertices[triangle.corners[i]].position + Vec3(3, 2, 1); };
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

TEST(Shapes, AreClosedAndFaceOutward) {
  constexpr float kBall = 4 * kPi / 3;
  // An L of area 2 + 1 = 3, which a thickness of 1 turns into a volume of 3.
  const Outline ell{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
  const std::vector<std::tuple<const char*, Shape, float>> cases{
      {"ball", Ball(1), kBall},
      {"mirrored egg", Egg({1, 2, 1}).Mirrored(), 2 * kBall},
      {"cylinder", Cylinder(1, 2, 0), 2 * kPi},
      {"cone", Cone(1, 0, 3, 0), kPi},
      {"dome", Dome(1, 1), kBall / 2},
      {"lathe", Lathe({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 0), kPi},
      {"ring", Ring(2, 0.5f), kPi * kPi},
      {"rod", Rod({0, 0, 0}, {0, 0, 2}, 1), 2 * kPi + kBall},
      {"box", Box({1, 2, 3}, 0.05f), 6},
      {"concave slab", Slab(ell, 1, 0.03f), 3},
      {"wrapped clay", Wrap(clay::Ball({1, 0, 0}, 1), 24), kBall},
      {"sculpted clay", Sculpt(clay::Ring(2, 0.5f), 3000), kPi * kPi},
      {"painted ball", Ball(1).PaintWhere(clay::Stripes(kUp, 0.3f), kPink), kBall},
  };
  // The 4 percent leaves room for flat facets and rounded edges.
  for (const auto& [name, shape, volume] : cases) EXPECT_NEAR(Volume(shape) / volume, 1, 0.04) << name;
  for (const Shape& shape : {Star(1), Heart(1), Cloud(1), Bow(1), Leaf(2, 1)}) EXPECT_GT(Volume(shape), 0.1f);
}

TEST(Shapes, KeepTheirFinishesWhenAdded) {
  const Shape sum = Ball(1) + Ball(1).With(Glossy()) + Ball(1);
  ASSERT_EQ(sum.finishes.size(), 2u);
  // All three balls have equally many triangles, so the middle one belongs to the glossy ball. The
  // third ball shares the first one's finish, hence two in all.
  EXPECT_EQ(sum.finishes[sum.triangles[sum.triangles.size() / 2].finish].name, "Glossy");
  EXPECT_EQ(sum.finishes[sum.triangles.back().finish].name, "Satin");
}

TEST(Shapes, HollowingDropsWhatIsBuriedAndNothingElse) {
  // At 1.001 the two balls of radius 1 stay 0.002 apart, and the small one lies wholly inside one
  // of them.
  const Shape pair = Ball(1).At(1.001f, 0, 0).Paired();
  EXPECT_EQ(Hollowed(pair + Ball(0.5f).At(1, 0, 0)).triangles.size(), pair.triangles.size());
}

TEST(Shading, DarkensCornersButNotUnderWhatMovesAway) {
  const auto opennessUnderBall = [](bool apart) {
    Piece model("Floor", Floor({2, 2}, Vec2(1), 0.1f));
    model.Child("Ball", {0, 0.25f, 0}).Add(Ball(0.2f)).apart = apart;
    Shade(model, {.reach = 0.4f});
    // The first vertex lies out of the ball's reach of 0.4, so it stays fully open in both cases.
    EXPECT_FLOAT_EQ(model.shape.vertices.front().openness, 1);
    return model.shape.vertices[model.shape.vertices.size() / 2].openness;
  };
  EXPECT_LT(opennessUnderBall(false), 0.7f);
  EXPECT_FLOAT_EQ(opennessUnderBall(true), 1);
}

}  // namespace
}  // namespace bawl::art
