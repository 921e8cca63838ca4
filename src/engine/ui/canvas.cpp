/*
 * Keeps a flat list of the active nodes under a canvas, in painting order, and lays out, paints
 * and hit-tests from it. Each frame UpdateLayout fits the canvas to its target, gathers the list
 * again if the scenes' revision has moved, and runs the layouts until none asks for another round.
 * Painting and touch queries gather first too, so they see changes made since the layout. An
 * item's end index lets each walk step over a whole subtree, which is how groups and masks act on
 * everything below them.
 */
#include "engine/ui/canvas.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/touch_router.h"

namespace bawl {
namespace {

// Layouts inside layouts settle in a few rounds; ones that fight must not hang the frame.
constexpr int kLayoutRounds = 4;

// Of a world canvas: how many pixels high one of its units is, were it facing the camera.
float ProjectedUnit(const Node& node, const View& view) {
  // The clip-space w is the distance along the view. The clamp below keeps a canvas at or behind
  // the camera from dividing by zero or giving a negative size.
  const float depth = (view.WorldToClip() * Vec4(node.Position(), 1)).w;
  return std::abs(node.Scale().y * view.projection[1][1]) * view.size.y / (2 * std::max(depth, 0.01f));
}

}  // namespace

void Canvas::WhenActivated() {
  // The search starts at the parent so that the canvas cannot find itself. Stage and camera are
  // copied once, so a later change to the outer canvas is not followed until this one is activated
  // again.
  const Canvas* outer = node().parent()->GetAbove<Canvas>();
  nested_ = outer != nullptr;
  if (outer) {
    stage = outer->stage;
    camera = outer->camera;
  }
  Painter::WhenActivated();
  FitToTarget();
  engine().ui().Add(*this);
  EveryFrame(Phase::Layout, &Canvas::UpdateLayout);
}

void Canvas::WhenDeactivated() {
  engine().ui().Remove(*this);
  Painter::WhenDeactivated();
}

const Camera* Canvas::Eye() const { return camera ? camera.Get() : engine().renderer().world().ScreenCamera(); }

void Canvas::FitToTarget() {
  // A nested canvas already inherits the outer one's scale, and one in the world keeps the pose it
  // was given.
  if (nested_ || stage == PaintStage::InWorld) return;
  const Vec2 pixels =
      glm::max(stage == PaintStage::AfterCamera && camera ? camera->pixelSize() : Vec2(engine().ScreenSize()), 1.0f);
  const Vec2 ratio = pixels / referenceSize;
  // A weighted geometric mean of the two ratios, capped so that leastShown still fits. With the
  // defaults, a 1440x1080 screen gives ratios 0.75 and 1, so matched is 1, but 0.75 / 0.875 caps
  // the scale at about 0.857. The canvas is then 1680 units wide, which is 0.875 of 1920.
  const float matched = std::pow(ratio.x, 1 - matchWidthOrHeight) * std::pow(ratio.y, matchWidthOrHeight);
  const float scale = std::min({matched, ratio.x / leastShown.x, ratio.y / leastShown.y});
  if (node().LocalScale().x != scale) node().SetLocalScale(scale);
  UiRect& rect = UiRect::Of(node());
  rect.SetSizeDelta(pixels / scale);
  rect.SetAnchoredPosition(pixels * 0.5f);
}

void Canvas::UpdateLayout() {
  FitToTarget();
  Gather();
  // The flag is cleared before the layouts run, so a request made during a round starts another.
  // One made in the last round stays set and is taken up by the next update.
  for (int round = 0; round < kLayoutRounds && std::exchange(layoutDirty_, false); ++round) {
    // Innermost first, since a layout may take its size from its children.
    for (const Ref<Layout>& layout : std::vector(layouts_.rbegin(), layouts_.rend())) {
      // The loop walks a copy of the list, and a layout may be gone by its turn.
      if (layout) layout->Arrange();
    }
  }
}

void Canvas::Gather() {
  const uint64_t revision = engine().scenes().Revision();
  // gatheredAt_ starts out empty, so the first call gathers whatever the revision is.
  if (std::exchange(gatheredAt_, revision) == revision) return;
  const std::vector<Item> before = std::exchange(items_, {});
  const size_t layoutsBefore = layouts_.size();
  layouts_.clear();
  GatherFrom(node());
  // The revision counts changes anywhere in the game; most of them are not ours.
  if (layouts_.size() != layoutsBefore || !std::ranges::equal(items_, before, {}, &Item::node, &Item::node)) {
    layoutDirty_ = true;
  }
}

void Canvas::GatherFrom(Node& current) {
  // An inactive node leaves out its whole subtree.
  if (!current.IsActiveInTree()) return;
  // Comes before the check for a nested canvas, whose own rectangle is still placed from here.
  if (UiRect* rect = current.Get<UiRect>()) rect->Refresh();
  if (&current != &node() && current.Get<Canvas>()) return;

  Item item{.node = &current, .rect = current.Get<UiRect>()};
  for (Component& component : current.Components()) {
    if (!component.IsActive() || &component == item.rect) continue;
    if (auto* graphic = dynamic_cast<Graphic*>(&component)) item.graphic = graphic;
    if (auto* group = dynamic_cast<CanvasGroup*>(&component)) item.group = group;
    if (auto* mask = dynamic_cast<Mask*>(&component)) item.mask = mask;
    if (auto* layout = dynamic_cast<Layout*>(&component)) layouts_.emplace_back(layout);
    if (dynamic_cast<PointerHandler*>(&component)) item.handlesPointer = true;
  }
  // An index, not a reference, because gathering the children can reallocate the list. For a root
  // with children A and C, where A holds B, the order is root, A, B, C and the ends are 4, 3, 3,
  // 4.
  const size_t index = items_.size();
  items_.push_back(item);
  for (Node& child : current.Children()) GatherFrom(child);
  items_[index].end = items_.size();
}

void Canvas::Paint(DrawList& list, const View& view) {
  Gather();
  // The list is empty when the canvas's own node is inactive.
  if (items_.empty()) return;
  const float unit = stage == PaintStage::InWorld ? ProjectedUnit(node(), view) : scaleFactor();
  PaintItem(0, {list, 1, unit}, {{0, 0}, view.size});
}

bool Canvas::FindSolid(const std::function<bool(const Rect&)>& found) {
  if (stage == PaintStage::InWorld) return false;
  Gather();
  for (size_t index = 0; index < items_.size();) {
    const Item& item = items_[index];
    const bool seenThrough = item.mask || (item.group && item.group->alpha < 1);
    const Mat4& toScreen = item.node->WorldMatrix();
    // A box turned on the screen covers less than the upright box around it.
    const bool upright = toScreen[0][1] == 0 && toScreen[1][0] == 0;
    if (!seenThrough && upright && item.graphic && item.graphic->opaque && item.graphic->color.a >= 1) {
      const Rect solid = item.graphic->SolidRect();
      const Bounds box = Bounds{Vec3(solid.min, 0), Vec3(solid.max, 0)}.Transformed(toScreen);
      if (solid.max.x > solid.min.x && solid.max.y > solid.min.y && found({box.min, box.max})) return true;
    }
    // A mask or a faded group rules out its whole subtree, so the walk jumps past it. Otherwise it
    // goes on to the next item, which may be a child.
    index = seenThrough ? item.end : index + 1;
  }
  return false;
}

bool Canvas::HidesScreen() {
  if (stage != PaintStage::OverAll) return false;
  const Vec2 screen = engine().ScreenSize();
  // One upright box that holds the centres of two opposite corner pixels, such as (0.5, 0.5) and
  // (1919.5, 1079.5) at 1920x1080, holds all between them. Two boxes that fill the screen only
  // together do not count.
  return FindSolid([&](const Rect& area) { return area.Contains(Vec2(0.5f)) && area.Contains(screen - 0.5f); });
}

void Canvas::AddCovered(std::vector<Rect>& covered) {
  FindSolid([&](const Rect& area) {
    // Returning false keeps the walk going, so that each box is collected.
    covered.push_back(area);
    return false;
  });
}

// The brush and the visible area are taken by value, so what a group or mask changes reaches its
// descendants but not its siblings.
void Canvas::PaintItem(size_t index, Graphic::Brush brush, Rect visible) {
  const Item& item = items_[index];
  if (item.group) brush.alpha *= item.group->alpha;
  if (brush.alpha <= 0) return;

  DrawList& list = brush.list;
  const bool onScreen = stage != PaintStage::InWorld;
  const auto paint = [&](const Graphic::Brush& with) {
    list.SetTransform(item.node->WorldMatrix());
    list.SetMaterial(item.graphic->material.get());
    list.SetAdditive(item.graphic->additive);
    item.graphic->Paint(with);
  };
  const auto paintChildren = [&] {
    // Steps from sibling to sibling by their ends; the recursive call paints what lies between.
    for (size_t child = index + 1; child < item.end; child = items_[child].end) PaintItem(child, brush, visible);
  };

  // A graphic outside the visible area is skipped, but its children are still visited, since they
  // may stick out of it.
  if (item.graphic && item.graphic->color.a > 0 && (!item.mask || item.mask->showGraphic) &&
      (!onScreen || Overlaps(item.graphic->rect().WorldRect(), visible))) {
    paint(brush);
  }
  if (!item.mask || !item.rect) return paintChildren();

  // A Graphic mask on a node with no active graphic falls back to the rectangle.
  const bool shaped = item.mask->shape == Mask::Shape::Graphic && item.graphic;
  if (onScreen) {
    const Rect area = item.rect->WorldRect();
    visible = {glm::max(visible.min, area.min), glm::min(visible.max, area.max)};
  }
  // On the screen a rectangle can be cut with a plain clip box. In the world it may be turned to
  // the camera, so its quad is drawn as a mask instead.
  if (onScreen && !shaped) {
    list.PushClip(visible.min, visible.max);
    paintChildren();
    return list.PopClip();
  }

  list.BeginMask();
  if (shaped) {
    // Alpha 1 keeps the groups' fading out of the mask's shape; the children fade through their
    // own brush.
    paint({list, 1, brush.pixelsPerUnit});
  } else {
    list.ResetBrush();
    list.SetTransform(item.node->WorldMatrix());
    list.AddQuad(item.rect->rect().min, item.rect->rect().max, {0, 0}, {1, 1}, kWhite);
  }
  list.EndMask();
  paintChildren();
  list.PopMask();
}

Canvas::Hit Canvas::HitTest(Vec2 pixel) {
  Gather();
  Hit hit;
  if (!items_.empty()) HitItem(0, pixel, true, hit);
  return hit;
}

void Canvas::HitItem(size_t index, Vec2 pixel, bool interactable, Hit& hit) const {
  const Item& item = items_[index];
  if (item.group) {
    // Returning here lets touches through the whole subtree, while a group that is merely not
    // interactable still stops them.
    if (!item.group->blocksTouches || item.group->alpha <= 0) return;
    // Once a group turns this off, no group further down can turn it on again.
    interactable = interactable && item.group->interactable;
  }
  if (item.mask && !Covers(item, pixel)) return;
  const bool solid = item.handlesPointer || (item.graphic && item.graphic->catchesTouches);
  // A later item overwrites an earlier one, so the last painted, and thus topmost, wins.
  if (solid && Covers(item, pixel)) hit = {item.node, interactable};
  for (size_t child = index + 1; child < item.end; child = items_[child].end) HitItem(child, pixel, interactable, hit);
}

bool Canvas::Covers(const Item& item, Vec2 pixel) const {
  const std::optional<Vec2> point = item.rect ? ToLocal(*item.node, pixel) : std::nullopt;
  return point && item.rect->rect().Contains(*point);
}

std::vector<Node*> Canvas::TouchableNodes() {
  Gather();
  std::vector<Node*> nodes;
  for (const Item& item : items_) {
    if (item.handlesPointer && item.rect) nodes.push_back(item.node);
  }
  return nodes;
}

std::optional<Vec2> Canvas::ToLocal(const Node& target, Vec2 pixel) const {
  Ray ray{{pixel, -1}, kForward};
  if (stage == PaintStage::InWorld) {
    const Camera* eye = Eye();
    if (!eye) return std::nullopt;
    ray = eye->ScreenPointToRay(pixel);
  }
  // origin + t * direction = position + x * right + y * up, which holds even for a node squashed flat in z.
  const Mat4& pose = target.WorldMatrix();
  // Solves for x, y and t at once: x and y are the point in the node's own units, and t is how far
  // along the ray it lies. The determinant is zero when the ray runs along the plane or the node
  // is scaled to nothing.
  const Mat3 system(Vec3(pose[0]), Vec3(pose[1]), -ray.direction);
  if (glm::determinant(system) == 0) return std::nullopt;
  const Vec3 solution = glm::inverse(system) * (ray.origin - Vec3(pose[3]));
  // A negative t is a point behind the ray's start.
  if (stage == PaintStage::InWorld && solution.z < 0) return std::nullopt;
  return Vec2(solution);
}

Rect Canvas::ScreenRect(const UiRect& rect) const {
  if (stage != PaintStage::InWorld) return rect.WorldRect();
  const Camera* eye = Eye();
  if (!eye) return {};
  Bounds box;
  for (const Vec2& corner : {kBottomLeft, kTopLeft, kTopRight, kBottomRight}) {
    box.Include(eye->WorldToScreenPoint(rect.node().ToWorld({glm::mix(rect.rect().min, rect.rect().max, corner), 0})));
  }
  return {box.min, box.max};
}

}  // namespace bawl
