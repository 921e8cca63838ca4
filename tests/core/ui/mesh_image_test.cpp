/*
 * Rebuilds a 100 by 100 mesh image with different bites, corner colours and skews, and reads the
 * generated vertices and triangles back. A field change reaches the mesh through Refresh, so the
 * tests call it, directly or through Area, before they look. The grainy material is different: it
 * is tied to the node's activation.
 */
#include "core/ui/mesh_image.h"

#include "engine/render/material.h"
#include "tests/support/ui_test.h"

namespace bawl {
namespace {

class MeshImageTest : public UiTest {
 protected:
  // Sums half the cross product of each triangle's edges. Taking the length ignores winding, and
  // overlapping triangles would count twice, so the result is the shape's area only while they
  // tile it.
  float Area() {
    image.Refresh();
    float area = 0;
    for (size_t i = 0; i < image.triangles().size(); i += 3) {
      const auto corner = [&](size_t n) { return image.vertices()[image.triangles()[i + n]].position; };
      area += glm::length(glm::cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
    }
    return area;
  }

  MeshImage& image = Box({200, 200}, {100, 100}).Add<MeshImage>();
};

TEST_F(MeshImageTest, ABiteTakesOneTriangleOutOfItsOwnSide) {
  using Side = MeshImage::BiteSide;
  EXPECT_FLOAT_EQ(Area(), 10000);
  image.biteA = 0.25f;
  image.biteB = 7;  // Counts as 1.
  image.biteDepth = 0.2f;
  // The bite runs from 0.25 to 1 along a side of 100, so its base is 75. Its tip lies 40 inside
  // the edge, from -50 to -10 on the left, which leaves 10000 - 1500 = 8500. The tip is vertex 0
  // whichever side is bitten.
  for (const auto& [side, tip] :
       {std::pair(Side::left, Vec2(-10, 0)), {Side::up, {0, 10}}, {Side::right, {10, 0}}, {Side::down, {0, -10}}}) {
    image.biteSide = side;
    EXPECT_FLOAT_EQ(Area(), 10000 - 75 * 40 / 2);
    EXPECT_THAT(image.vertices()[0].position, IsNear(tip.x, tip.y));
  }
}

TEST_F(MeshImageTest, CornerColoursBlendByTheSkewedCoordinates) {
  image.biteSide = MeshImage::BiteSide::up;
  image.colDL = {0, 0, 0, 1};
  image.Refresh();
  // With one corner black, 0.75 is what remains when that corner weighs a quarter, as it does at
  // the centre.
  EXPECT_FLOAT_EQ(image.vertices()[0].color.r, 0.75f);

  image.autoSkew = true;
  // Moving the corner 10 along a width of 100 gives a skew of 0.1 with the sign reversed, and the
  // texture's corner must still land on vertex 5.
  image.offsetVertexUR = {10, 0};
  image.Refresh();
  EXPECT_FLOAT_EQ(image.skewUV, -0.1f);
  EXPECT_THAT(image.vertices()[5].uv, IsNear(1, 1));
}

TEST_F(MeshImageTest, TheGrainyMaterialLastsWhileItIsActive) {
  // Switched off first, so that the texture fields are set before the activation that makes the
  // material.
  image.node().SetActive(false);
  image.textured = true;
  image.noiseTexture = 1;
  image.node().SetActive(true);
  ASSERT_TRUE(image.material);
  EXPECT_THAT(image.material->keywords(), testing::ElementsAre("_NOISECHANNEL_G"));
  image.node().SetActive(false);
  EXPECT_FALSE(image.material);
}

}  // namespace
}  // namespace bawl
