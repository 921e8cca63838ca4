#include "art/kit/shadow_cut.h"

#include <gtest/gtest.h>

#include <set>

#include "art/kit/shapes.h"

namespace bawl::art {
namespace {

constexpr float kError = 0.01f;

// A shape in the form that a model file holds, with the right half of it on a joint of its own.
struct Section {
  explicit Section(const Shape& shape, bool splitAtMiddle = false) {
    for (const Shape::Vertex& vertex : shape.vertices) {
      positions.push_back(vertex.position);
      joints.emplace_back(splitAtMiddle && vertex.position.x > 0 ? 1 : 0, 0, 0, 0);
      weights.emplace_back(255, 0, 0, 0);
    }
    for (const Shape::Triangle& triangle : shape.triangles) {
      indices.insert(indices.end(), triangle.corners.begin(), triangle.corners.end());
    }
  }

  std::vector<uint32_t> Cut() const { return ShadowCut(positions, joints, weights, indices, kError); }

  // How close the surface comes to the middle, sampled at the corners and centre of each triangle.
  float Nearest(const std::vector<uint32_t>& triangles) const {
    float nearest = kInfinity;
    for (size_t i = 0; i < triangles.size(); i += 3) {
      const Vec3 a = positions.at(triangles[i]), b = positions.at(triangles[i + 1]), c = positions.at(triangles[i + 2]);
      for (const Vec3& point : {a, b, c, (a + b + c) / 3.0f}) nearest = std::min(nearest, glm::length(point));
    }
    return nearest;
  }

  // The triangles whose corners bend with different joints, by where their corners are.
  std::set<std::multiset<std::tuple<float, float, float>>> Straddling(const std::vector<uint32_t>& triangles) const {
    std::set<std::multiset<std::tuple<float, float, float>>> found;
    for (size_t i = 0; i < triangles.size(); i += 3) {
      std::multiset<std::tuple<float, float, float>> corners;
      std::set<int> bending;
      for (size_t k = i; k < i + 3; ++k) {
        const Vec3 at = positions.at(triangles[k]);
        corners.emplace(at.x, at.y, at.z);
        bending.insert(joints[triangles[k]].x);
      }
      if (bending.size() > 1) found.insert(corners);
    }
    return found;
  }

  std::vector<Vec3> positions;
  std::vector<glm::u8vec4> joints, weights;
  std::vector<uint32_t> indices;
};

TEST(ShadowCut, KeepsTheSurfaceWithinItsErrorWithFarFewerTriangles) {
  // With a cap of another colour, so that a seam runs round it that the sun does not see.
  const Section ball(Ball(0.3f).PaintWhere(clay::Ball({0, 0.3f, 0}, 0.15f), kPink));
  const std::vector<uint32_t> cut = ball.Cut();
  ASSERT_FALSE(cut.empty());
  EXPECT_LT(cut.size(), ball.indices.size() / 2);
  // Chords of a ball lie inside it, so the cut comes nearer the middle than the whole, by no more than the error.
  EXPECT_GT(ball.Nearest(cut), ball.Nearest(ball.indices) - kError);
}

TEST(ShadowCut, JoinsNoCornersThatBendWithDifferentJoints) {
  const Section ball(Ball(0.3f), true);
  const std::vector<uint32_t> cut = ball.Cut();
  ASSERT_FALSE(cut.empty());
  const auto straddling = ball.Straddling(cut);
  EXPECT_FALSE(straddling.empty());
  // Every triangle of the cut that straddles the two is one of the whole's, left as it was.
  for (const auto& triangle : straddling) EXPECT_TRUE(ball.Straddling(ball.indices).contains(triangle));
}

TEST(ShadowCut, LeavesAShapeThatCannotLoseEnoughAsItIs) {
  EXPECT_TRUE(Section(Box({0.3f, 0.3f, 0.3f}, 0)).Cut().empty());
  EXPECT_TRUE(Section(Shape{}).Cut().empty());
}

}  // namespace
}  // namespace bawl::art
