/*
 * Finds what a target names and where a finger could touch it. A target is read as a pixel if it
 * parses as one; otherwise Collect and Matches search the active nodes. AreaOf then gives a node's
 * rectangle on screen, and PointReaching tries points in it, asking NodeAt what a touch there
 * would hit. Nothing is kept between calls, so an answer holds only until the game moves on.
 */
#include "play/screen.h"

#include <cstdio>

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/touch_router.h"

namespace bawl::play {
namespace {

// A node at exactly this alpha still counts as visible.
constexpr float kFaintest = 0.5f;
// Fractions of an area's size from its middle, tried in this order on each axis.
constexpr float kProbes[] = {0, -0.15f, 0.15f, -0.3f, 0.3f};

// The last name must be the node's own; the rest may match at any ancestor, so "A/C" fits A/B/C.
// When a nearer ancestor of the right name fails on the names before it, the search goes on
// further up.
bool Matches(const Node& node, std::string_view tail) {
  const size_t slash = tail.rfind('/');
  // Without a slash, `slash + 1` wraps round to 0 and the whole tail is compared.
  if (node.name != tail.substr(slash + 1)) return false;
  if (slash == tail.npos) return true;
  for (const Node* above = node.parent(); above; above = above->parent()) {
    if (Matches(*above, tail.substr(0, slash))) return true;
  }
  return false;
}

// Parents come before their children, and siblings in their order; the index in "[2]" counts in
// this order.
void Collect(Node& node, std::string_view tail, std::vector<Node*>& found) {
  if (!node.IsActiveInTree()) return;
  if (Matches(node, tail)) found.push_back(&node);
  for (Node& child : node.Children()) Collect(child, tail, found);
}

// Groups multiply up to the root: two nested ones at 0.7 give 0.49, which is too faint for
// IsVisible.
float AlphaOf(const Node& node) {
  const auto* group = node.Get<CanvasGroup>();
  return (group ? group->alpha : 1) * (node.parent() ? AlphaOf(*node.parent()) : 1);
}

// A collider decides alone. Without one, the active renderers below are joined, and a node with
// neither shrinks to its position, so that it can still be located.
Bounds WorldBoundsOf(Node& node) {
  if (const auto* collider = node.Get<Collider>()) return collider->WorldBounds();
  Bounds bounds;
  for (MeshRenderer* renderer : node.GetAllBelow<MeshRenderer>()) {
    if (renderer->IsActive()) bounds.Include(renderer->bounds());
  }
  if (bounds.IsEmpty()) bounds.Include(node.Position());
  return bounds;
}

std::optional<Rect> Project(const Camera& camera, const Bounds& bounds) {
  // Starts inside out, so that the first corner sets both ends.
  Rect area{Vec2(kInfinity), Vec2(-kInfinity)};
  for (int corner = 0; corner < 8; ++corner) {
    // The bits of `corner` choose min or max on x, y and z: 5 is binary 101, so max x, min y, max
    // z.
    const Vec3 pixel =
        camera.WorldToScreenPoint(glm::mix(bounds.min, bounds.max, Vec3(corner & 1, corner >> 1 & 1, corner >> 2)));
    // A corner behind the camera has no meaningful pixel, so the whole box is given up even if
    // part of it is in view.
    if (pixel.z <= 0) return std::nullopt;
    area = {glm::min(area.min, Vec2(pixel)), glm::max(area.max, Vec2(pixel))};
  }
  return area;
}

}  // namespace

Node* Screen::Find(std::string_view target) const {
  size_t index = 0;
  if (const size_t bracket = target.rfind('['); target.ends_with(']') && bracket != target.npos) {
    // For "Close[2]" this reads "2]", where stoul stops at the bracket. An index past the last
    // match gives null below.
    index = std::stoul(std::string(target.substr(bracket + 1)));
    target = target.substr(0, bracket);
  }
  std::vector<Node*> found;
  Collect(engine.scenes().Root(), target, found);
  return index < found.size() ? found[index] : nullptr;
}

bool Screen::IsVisible(std::string_view target) const {
  Node* node = Find(target);
  return node && AreaOf(*node) && AlphaOf(*node) >= kFaintest;
}

Screen::Spot Screen::Locate(std::string_view target) const {
  if (const auto pixel = ParsePixel(target)) {
    return Rect{{0, 0}, engine.ScreenSize()}.Contains(*pixel) ? Spot{pixel} : Spot{.problem = "is off screen"};
  }
  Node* node = Find(target);
  if (!node) return {.problem = "is not there"};
  const auto area = AreaOf(*node);
  return area ? Spot{area->Center()} : Spot{.problem = "is off screen"};
}

// A pixel on screen is returned as it is, without asking what lies there. A node needs a point
// that hits it; failing that, the problem names whatever lies at the middle of its area.
Screen::Spot Screen::Reach(std::string_view target) const {
  const Spot located = Locate(target);
  if (!located.point || ParsePixel(target)) return located;
  // Both dereferences hold because Locate has just found this node and its area, with no frame run
  // in between.
  Node& node = *Find(target);
  if (const auto point = PointReaching(node, *AreaOf(node))) return {point};
  const Node* cover = NodeAt(*located.point);
  return {.problem = cover ? "is covered by " + cover->Path() : "does not take touches"};
}

std::optional<Vec2> Screen::ReachAny(std::string_view target) const {
  // An index or a pixel already picks one place, so there are no other matches to try.
  if (target.ends_with(']') || ParsePixel(target)) return Reach(target).point;
  std::vector<Node*> found;
  Collect(engine.scenes().Root(), target, found);
  for (Node* node : found) {
    const auto area = AreaOf(*node);
    if (const auto point = area ? PointReaching(*node, *area) : std::nullopt) return point;
  }
  return std::nullopt;
}

std::vector<Screen::Touchable> Screen::Touchables() const {
  std::vector<Touchable> found;
  for (const TouchRouter::Touchable& control : engine.ui().Touchables()) {
    found.push_back({control.node, control.area, control.point});
  }
  // Colliders must be probed one by one, as something may cover them; the router already supplies
  // a point for each control.
  for (const Ref<Collider>& collider : engine.physics().ActiveColliders()) {
    const auto area = collider->touchable ? AreaOf(collider->node()) : std::nullopt;
    const auto point = area ? PointReaching(collider->node(), *area) : std::nullopt;
    if (point) found.push_back({collider->node(), *area, *point});
  }
  return found;
}

std::optional<Vec2> Screen::ParsePixel(std::string_view target) const {
  const std::string text(target);
  Vec2 point;
  // On a screen of 480x270, "50%,25%" is (240, 67.5).
  if (std::sscanf(text.c_str(), "%f%%,%f%%", &point.x, &point.y) == 2)
    return point / 100.0f * Vec2(engine.ScreenSize());
  if (std::sscanf(text.c_str(), "%f,%f", &point.x, &point.y) == 2) return point;
  return std::nullopt;
}

std::optional<Rect> Screen::AreaOf(Node& node) const {
  std::optional<Rect> area = TouchRouter::ScreenRectOf(node);
  // The world camera is used only for nodes that have no rectangle in the interface.
  if (const Camera* camera = engine.renderer().world().ScreenCamera(); !area && camera) {
    area = Project(*camera, WorldBoundsOf(node));
  }
  if (!area) return std::nullopt;
  // Cut to the screen, so that the middle is that of the part in view. If nothing is left, min
  // exceeds max and there is no area.
  const Rect cut{glm::max(area->min, Vec2(0)), glm::min(area->max, Vec2(engine.ScreenSize()))};
  return cut.min.x <= cut.max.x && cut.min.y <= cut.max.y ? std::optional(cut) : std::nullopt;
}

// Starts at the middle and tries up to 25 points. For an area 100 wide around x = 200, x goes 200,
// 185, 215, 170, 230. A hit on something inside the node counts as well, such as a picture within
// a button.
std::optional<Vec2> Screen::PointReaching(const Node& node, const Rect& area) const {
  for (float y : kProbes) {
    for (float x : kProbes) {
      const Vec2 pixel = area.Center() + area.Size() * Vec2(x, y);
      if (const Node* hit = NodeAt(pixel); hit && hit->IsInside(node)) return pixel;
    }
  }
  return std::nullopt;
}

Node* Screen::NodeAt(Vec2 pixel) const {
  // The interface lies in front of the world, so a ray is cast only where no control takes the
  // touch.
  if (Node* control = engine.ui().NodeAt(pixel)) return control;
  const Camera* camera = engine.renderer().world().ScreenCamera();
  const auto hit = camera ? engine.physics().Raycast(camera->ScreenPointToRay(pixel)) : std::nullopt;
  return hit ? hit->node.Get() : nullptr;
}

}  // namespace bawl::play
