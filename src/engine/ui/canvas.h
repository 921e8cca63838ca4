// The root of a tree of rectangles, which it lays out, paints in one batch and hit-tests.
//
// A canvas on the screen (or on a camera's target) scales its node so that the world position of anything under it is a
// pixel. One in the world keeps the pose and rectangle it is given, and is touched through the screen's camera. A
// canvas inside another is placed like any child, but painted and touched at its own sortingOrder, outside the groups
// and masks above it.
#pragma once

#include <functional>
#include <optional>

#include "engine/render/painter.h"
#include "engine/ui/graphic.h"

namespace bawl {

class Layout;
class PointerHandler;

class Canvas : public Painter {
 public:
  struct Hit {
    Node* node = nullptr;  // Null when the touch passes through.
    bool interactable = false;
  };

  explicit Canvas(int order = 0, PaintStage where = PaintStage::OverAll) {
    sortingOrder = order;
    stage = where;
  }

  // The size that panels are designed for.
  Vec2 referenceSize{1920, 1080};
  // 0 keeps the reference width on every screen, and 1 its height.
  float matchWidthOrHeight = 1;

  // Whatever the match, this share of the reference size stays on screen, so a window of any shape clips nothing.
  Vec2 leastShown{0.875f, 1};

  // Pixels for each canvas unit.
  float scaleFactor() const { return node().Scale().x; }

  void RequestLayout() { layoutDirty_ = true; }
  // Does now what is otherwise done before the next picture.
  void UpdateLayout();

  // The topmost node that a touch at this pixel lands on.
  Hit HitTest(Vec2 pixel);
  // Its active nodes that answer touches, in painting order.
  std::vector<Node*> TouchableNodes();
  // The point of a node's own plane that lies under a pixel.
  std::optional<Vec2> ToLocal(const Node& target, Vec2 pixel) const;
  // The box of pixels around a rectangle.
  Rect ScreenRect(const UiRect& rect) const;

  void Paint(DrawList& list, const View& view) override;
  bool HidesScreen() override;
  void AddCovered(std::vector<Rect>& covered) override;

 protected:
  void WhenActivated() override;
  void WhenDeactivated() override;

 private:
  // One active node with its active parts. The list is in painting order, and lasts until the tree changes.
  struct Item {
    Node* node = nullptr;
    UiRect* rect = nullptr;
    Graphic* graphic = nullptr;
    CanvasGroup* group = nullptr;
    Mask* mask = nullptr;
    bool handlesPointer = false;
    size_t end = 0;  // One past its last descendant.
  };

  const Camera* Eye() const;
  void FitToTarget();
  void Gather();
  void GatherFrom(Node& current);
  void PaintItem(size_t index, Graphic::Brush brush, Rect visible);
  void HitItem(size_t index, Vec2 pixel, bool interactable, Hit& hit) const;
  bool Covers(const Item& item, Vec2 pixel) const;
  // Calls `found` with the box of pixels of each opaque graphic that nothing makes see-through, until it returns true.
  bool FindSolid(const std::function<bool(const Rect&)>& found);

  std::vector<Item> items_;
  std::vector<Ref<Layout>> layouts_;
  std::optional<uint64_t> gatheredAt_;
  bool layoutDirty_ = true;
  bool nested_ = false;
};

}  // namespace bawl
