/*
 * Takes pictures of scenes on a headless platform. Arrange clears the set, lets the caller fill a
 * new stage and simulates a frame. Shoot then places a camera by the points to be framed, captures
 * a larger picture and shrinks it, while Measure only takes the bounds of such a stage.
 * ContactSheet joins finished pictures into a grid.
 */
#include "art/studio/studio.h"

#include <stdexcept>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_asset.h"
#include "engine/scene/scenes.h"
#include "platform/headless/headless_platform.h"
#include "platform/log.h"

namespace bawl::art {
namespace {

constexpr float kFrameTime = 1.0f / 60;
// Wider than the subject, which makes its shadows as soft as in a room.
constexpr float kShadowReach = 2.5f;

std::vector<Vec3> CornersOf(const Bounds& box) {
  std::vector<Vec3> corners;
  // The three bits of i choose min or max on each axis: 5 is max x, min y and max z.
  for (int i = 0; i < 8; ++i) corners.push_back(glm::mix(box.min, box.max, Vec3(i & 1, i >> 1 & 1, i >> 2)));
  return corners;
}

std::vector<Vec3> VerticesOn(Node& stage) {
  std::vector<Vec3> points;
  for (MeshRenderer* renderer : stage.GetAllBelow<MeshRenderer>()) {
    if (!renderer->IsActive() || !renderer->mesh()) continue;
    const MeshDraw pose = renderer->Pose();
    for (const Vertex& vertex : pose.mesh->vertices()) {
      // A vertex of a jointed mesh follows the first joint it names; other meshes move as a whole.
      points.push_back(
          TransformPoint(pose.joints.empty() ? pose.objectToWorld : pose.joints[vertex.joints.x], vertex.position));
    }
  }
  // Without points, the framing would work with infinite bounds.
  if (points.empty()) throw std::runtime_error("There is nothing on the stage");
  return points;
}

// Where a camera so turned is nearest to the points and still has all of them within `slope` of its axis.
Vec3 Viewpoint(std::span<const Vec3> points, Quat rotation, Vec2 slope) {
  Vec2 high(-kInfinity), low(kInfinity);
  for (const Vec3& point : points) {
    const Vec3 local = glm::inverse(rotation) * point;
    // The camera looks along +z here. Each point limits where the two edges of the view may run,
    // and only the tightest limit on each side is kept.
    high = glm::max(high, Vec2(local) - slope * local.z);
    low = glm::min(low, Vec2(local) + slope * local.z);
  }
  // How far back each axis needs the camera: points at x = -1 and 1 with z = 0 and a slope of 0.5
  // give -2. The smaller depth is farther back and satisfies both axes.
  const Vec2 depth = (low - high) / (2.0f * slope);
  return rotation * Vec3((low + high) / 2.0f, std::min(depth.x, depth.y));
}

void Aim(Camera& camera, const Shot& shot, std::span<const Vec3> subject) {
  Bounds bounds;
  for (const Vec3& point : subject) bounds.Include(point);
  const float radius = glm::length(bounds.Size()) / 2;
  const Quat rotation = FromEuler({shot.pitch, shot.yaw, 0});
  // The field of view is vertical, and the width follows from the picture's shape: 200 by 100 at
  // 90 degrees gives slopes of 2 and 1.
  const Vec2 slope = Vec2(shot.size) / static_cast<float>(shot.size.y) * std::tan(glm::radians(shot.fieldOfView) / 2);
  // The margin is taken from both sides, so 0.1 leaves the subject 0.8 of the picture.
  camera.node().SetRotation(rotation).SetPosition(Viewpoint(subject, rotation, slope * (1 - 2 * shot.margin)));

  const float distance = glm::distance(camera.node().Position(), bounds.Center());
  camera.fieldOfView = shot.fieldOfView;
  camera.narrowestAspect = 0;
  // Clip planes that scale with the distance suit small and large subjects alike.
  camera.nearClip = distance / 10;
  camera.farClip = distance * 10;
  camera.background = shot.background;
  // The sun turns with the camera's yaw, so light falls from the same side of the picture at every
  // angle.
  camera.lighting = {.toSun = FromEuler({0, shot.yaw, 0}) * Lighting().toSun,
                     .shadowRadius = radius * kShadowReach,
                     .focus = bounds.Center()};
}

}  // namespace

Studio::Studio(const std::filesystem::path& assets)
    : platform_(std::make_unique<platform::HeadlessPlatform>(platform::HeadlessOptions{.assets = assets})) {
  // Set before the engine is built on this platform.
  platform_->settings.Set("graphicsQuality", "full");
  engine_ = std::make_unique<Engine>(platform_->platform(), 1);
}

Studio::~Studio() = default;

Node& Studio::Arrange(const std::function<void(Node&)>& arrange) {
  Node& set = engine_->scenes().Persistent();
  // Also removes the camera of the last shot, which hangs beside the stage.
  set.DestroyChildren();
  Node& stage = set.AddChild("Stage");
  arrange(stage);
  Wait(kFrameTime);
  return stage;
}

Image Studio::Shoot(const Shot& shot, const std::function<void(Node&)>& arrange) {
  Node& stage = Arrange(arrange);
  Camera& camera = engine_->scenes().Persistent().AddChild("Camera").Add<Camera>();
  // A given frame keeps several pictures at the same scale; without one, the camera fits what
  // stands on the stage.
  Aim(camera, shot, shot.frame ? CornersOf(*shot.frame) : VerticesOn(stage));
  const Image picture = camera.Capture(shot.size * shot.supersampling);
  // A fault logged by now fails the shot, even though a picture was made.
  if (const auto faults = log::TakeFaults(); !faults.empty()) throw std::runtime_error(faults.front());
  return picture.Shrunk(shot.supersampling);
}

Image Studio::Shoot(const Shot& shot, const std::string& model) {
  return Shoot(shot, [&](Node& stage) { PlaceModel(stage, model); });
}

Bounds Studio::Measure(const std::function<void(Node&)>& arrange) {
  Bounds bounds;
  for (const Vec3& point : VerticesOn(Arrange(arrange))) bounds.Include(point);
  return bounds;
}

void Studio::Wait(float seconds) {
  // Rounds to whole frames: half a second is 30, and less than half a frame is none.
  for (long frames = std::lround(seconds / kFrameTime); frames > 0; --frames) {
    platform_->clock.Advance(kFrameTime);
    engine_->Simulate();
    engine_->EndFrame();
  }
}

Image ContactSheet(std::span<const Image> pictures, int columns, Color ground) {
  if (pictures.empty()) return {};
  const int count = static_cast<int>(pictures.size());
  // Rounds up, so 7 pictures in 3 columns take 3 rows.
  const int rows = (count + columns - 1) / columns;
  const IVec2 cell = pictures.front().size();
  Image sheet(cell.x * columns, cell.y * rows);
  // Rows are placed from the highest y downward, so the first picture has the largest y. Each cell
  // has the size of the first picture.
  for (int i = 0; i < count; ++i) sheet.Paste(i % columns * cell.x, (rows - 1 - i / columns) * cell.y, pictures[i]);
  for (Pixel& pixel : sheet.pixels()) {
    const Color color = ToColor(pixel);
    pixel = ToPixel(glm::mix(ground, Color(Vec3(color), 1), color.a));
  }
  return sheet;
}

}  // namespace bawl::art
