/*
 * Compares the camera's conversions between world, screen and clip space with each other, and
 * checks how virtual cameras steer the real one. Window sizes are pushed as resize input and count
 * for the very next conversion, while the blender moves the eye only as frames run.
 */
#include "engine/render/camera.h"

#include "engine/render/camera_blender.h"
#include "tests/support/engine_test.h"

namespace bawl {
namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, RaysPixelsAndThePictureAgreeOnEveryScreen) {
  Camera& camera = Place<Camera>();
  // Off the origin and turned about two axes, so a swapped axis or a wrong sign cannot cancel out.
  camera.node().SetPosition({1, 2, -6}).SetEuler({15, -10, 0});
  const Vec3 point{-0.5f, 1, 0.3f};
  for (const bool orthographic : {false, true}) {
    for (const IVec2& size : {IVec2(1024, 768), IVec2(1600, 720)}) {
      camera.orthographic = orthographic;
      device.window.Push(platform::ResizeInput{size});
      // Its z carries the depth, which ScreenToWorldPoint needs to find the same point again.
      const Vec3 pixel = camera.WorldToScreenPoint(point);
      const Vec4 clip = camera.ViewFor(size).WorldToClip() * Vec4(point, 1);
      // Dividing by w gives -1 to 1, which is shifted and scaled to pixels without turning y over.
      EXPECT_LT(glm::distance((Vec2(clip) / clip.w + 1.0f) / 2.0f * Vec2(size), Vec2(pixel)), 0.01f);
      EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(pixel), point), 1e-4f);
      const Ray ray = camera.ScreenPointToRay(pixel);
      EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, point)), point), 1e-3f);
    }
  }
}

TEST_F(CameraTest, ANarrowScreenKeepsTheSidesInView) {
  const Camera& camera = Place<Camera>();
  // A point on the right edge, at half height and 5 deep. On the narrower screen it must again lie
  // on the right edge, now at 1024, so the view may not be cropped at the sides.
  const Vec3 rightEdge = camera.ScreenToWorldPoint({1280, 360, 5});
  device.window.Push(platform::ResizeInput{{1024, 768}});
  EXPECT_NEAR(camera.WorldToScreenPoint(rightEdge).x, 1024, 0.01f);
}

TEST_F(CameraTest, CutsToTheFirstShotGlidesToTheNextAndIgnoresOtherScenes) {
  Node& eye = Place<Camera>().node();
  eye.Add<CameraBlender>();
  Node& wide = stage->AddChild("Wide", {10, 0, 0}).Add<VirtualCamera>().node();
  // Added under the scene root and not under the stage, so it must not win although it is the
  // newest.
  engine().scenes().Root().AddChild("Other scene", {0, 99, 0}).Add<VirtualCamera>();
  RunFrames();
  // Exact after a single frame: the first shot is cut to, not glided to.
  EXPECT_EQ(eye.Position(), wide.Position());

  auto& close = stage->AddChild("Close", {20, 0, 0}).Add<VirtualCamera>();
  close.blendTime = 1;
  // Half of the blend time puts the eye midway between 10 and 20.
  RunFor(0.5);
  EXPECT_NEAR(eye.Position().x, 15, 0.1f);

  // The live shot goes away in mid glide, and the eye must jump neither to 20 nor back to 10.
  close.node().Destroy();
  RunFrames();
  EXPECT_NEAR(eye.Position().x, 15, 0.1f) << "an interrupted glide turns back from where it is";
  RunFor(2);
  EXPECT_EQ(eye.Position(), wide.Position());
}

}  // namespace
}  // namespace bawl
