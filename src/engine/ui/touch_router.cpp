/*
 * Finds what lies under a finger and carries one press from its start to its end. Update hands the
 * touches to Begin, Move and End, which share press_; it is empty while no finger works the
 * interface. PressAt climbs from the topmost hit to a node that takes presses and to one that
 * takes drags, and a drag that strays far enough takes over from the press. Nodes are held by Ref,
 * since handlers may remove them midway.
 */
#include "engine/ui/touch_router.h"

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace bawl {
namespace {

// Of the screen's height. Small fingers wobble, and a wobble is still a tap.
constexpr float kDragThreshold = 0.02f;

// Collected into a list of Refs, so that handlers may add or remove components while they are
// being called.
std::vector<Ref<PointerHandler>> HandlersOf(const Node& node) {
  std::vector<Ref<PointerHandler>> handlers;
  for (Component& component : node.Components()) {
    auto* handler = dynamic_cast<PointerHandler*>(&component);
    if (handler && handler->IsActive()) handlers.emplace_back(handler);
  }
  return handlers;
}

bool AnyHandler(const Node& node, bool (PointerHandler::*test)() const) {
  return std::ranges::any_of(HandlersOf(node), [&](const Ref<PointerHandler>& handler) { return (*handler.*test)(); });
}

// Climbs from the node itself towards the root; null if nothing on the way takes it.
Node* Nearest(Node* node, bool (PointerHandler::*takes)() const) {
  while (node && !AnyHandler(*node, takes)) node = node->parent();
  return node;
}

void Send(const Ref<Node>& node, void (PointerHandler::*method)(const PointerEvent&), const PointerEvent& event) {
  if (!node) return;
  for (const Ref<PointerHandler>& handler : HandlersOf(*node)) {
    // Tested again for each one, as the handler before it may have removed it or switched it off.
    if (handler && handler->IsActive()) Guarded("answering a touch", [&] { (*handler.*method)(event); });
  }
}

// A canvas drawn into a texture has no place of its own on the screen, so touches pass it by.
bool IsOnScreen(const Canvas& canvas) { return !canvas.camera || !canvas.camera->targetTexture; }

}  // namespace

Canvas::Hit TouchRouter::HitAt(Vec2 pixel) const {
  Canvas::Hit top;
  std::pair<PaintStage, int> topOrder;
  for (const Ref<Canvas>& canvas : canvases_) {
    const std::pair order(canvas->stage, canvas->sortingOrder);
    // A later canvas of equal order replaces an earlier one, as only a strictly lower order is
    // skipped.
    if ((top.node && order < topOrder) || !IsOnScreen(*canvas)) continue;
    if (const Canvas::Hit hit = canvas->HitTest(pixel); hit.node) {
      top = hit;
      topOrder = order;
    }
  }
  return top;
}

TouchRouter::Press TouchRouter::PressAt(Vec2 pixel) const {
  const Canvas::Hit hit = HitAt(pixel);
  // A hit that is not interactable still covers what is behind it, but starts no press.
  Node* node = hit.interactable ? hit.node : nullptr;
  return {.start = pixel,
          .pressed = Nearest(node, &PointerHandler::TakesPresses),
          .dragged = Nearest(node, &PointerHandler::TakesDrags)};
}

std::vector<TouchRouter::Touchable> TouchRouter::Touchables() const {
  // The middle is tried first; the others find a node whose middle is covered.
  static const std::array<Vec2, 5> kProbes{kCenter, {0.2f, 0.5f}, {0.8f, 0.5f}, {0.5f, 0.2f}, {0.5f, 0.8f}};
  std::vector<Touchable> touchables;
  for (const Ref<Canvas>& canvas : canvases_) {
    for (Node* node : canvas->TouchableNodes()) {
      if (!AnyHandler(*node, &PointerHandler::IsInteractable)) continue;
      const Rect whole = canvas->ScreenRect(node->Require<UiRect>());
      const Rect area{glm::max(whole.min, 0.0f), glm::min(whole.max, Vec2(engine_.ScreenSize()))};
      if (area.Size().x <= 0 || area.Size().y <= 0) continue;
      for (const Vec2& probe : kProbes) {
        // Asks the same question as a real touch, so a node that is covered at all five points is
        // left out.
        const Press press = PressAt(glm::mix(area.min, area.max, probe));
        if (press.pressed != node && press.dragged != node) continue;
        touchables.push_back({node, area, press.start});
        break;
      }
    }
  }
  return touchables;
}

std::optional<Rect> TouchRouter::ScreenRectOf(const Node& node) {
  const Canvas* canvas = node.GetAbove<Canvas>();
  const UiRect* rect = node.Get<UiRect>();
  if (!canvas || !rect) return std::nullopt;
  return canvas->ScreenRect(*rect);
}

void TouchRouter::UpdateCanvases() const {
  // Goes through a copy, so a canvas that is added or removed during layout cannot upset the loop.
  for (const Ref<Canvas>& canvas : std::vector(canvases_)) {
    if (canvas) canvas->UpdateLayout();
  }
}

void TouchRouter::Update() {
  const Pointer& pointer = engine_.input().pointer();
  // The frame in which the finger lifts counts too, though it is no longer held.
  Node* under = pointer.held || pointer.wentUp ? NodeAt(pointer.position) : nullptr;
  pointerOverUi_ = under;
  if (pointer.wentDown) pressReachesWorld_ = !under || under->GetAbove<TouchReachesWorld>();

  for (const Touch& touch : engine_.input().Touches()) {
    // A touch that begins and ends within one frame passes through all three steps. While press_
    // is set, other fingers are skipped.
    if (!press_ && touch.phase == TouchPhase::Began) Begin(touch);
    if (!press_ || press_->fingerId != touch.fingerId) continue;
    if (touch.deltaPosition != Vec2(0)) Move(touch);
    if (touch.IsOver()) End(touch);
  }
}

void TouchRouter::Begin(const Touch& touch) {
  const Press press = PressAt(touch.position);
  if (!press.pressed && !press.dragged) return;
  press_ = press;
  press_->fingerId = touch.fingerId;
  const PointerEvent event{touch.position, {0, 0}, touch.position};
  // The dragged node hears of the press too, which is how a gliding list stops under a finger that
  // lands on one of its buttons. A node in both roles hears it once.
  if (press.dragged != press.pressed) Send(press.dragged, &PointerHandler::OnPointerDown, event);
  Send(press.pressed, &PointerHandler::OnPointerDown, event);
}

bool TouchRouter::HasStrayed(Vec2 position) const {
  // On a screen 1000 pixels high, a finger strays after more than 20 pixels.
  return glm::distance(position, press_->start) > kDragThreshold * engine_.ScreenSize().y;
}

void TouchRouter::Move(const Touch& touch) {
  const PointerEvent event{touch.position, touch.deltaPosition, press_->start};
  if (!press_->dragging) {
    if (!press_->dragged || !HasStrayed(touch.position)) return;
    press_->dragging = true;
    // With pressed emptied, End has nothing left to click. If one node has both roles it gets no
    // OnPointerUp here, but from End, through dragged.
    const Ref<Node> pressed = std::exchange(press_->pressed, nullptr);
    if (pressed != press_->dragged) Send(pressed, &PointerHandler::OnPointerUp, event);
    Send(press_->dragged, &PointerHandler::OnBeginDrag, event);
  }
  Send(press_->dragged, &PointerHandler::OnDrag, event);
}

void TouchRouter::End(const Touch& touch) {
  // A pressed button shrinks, or may bob away, so a finger that stayed put clicks even if it is no longer on it.
  const bool stillOn =
      PressAt(touch.position).pressed == press_->pressed || (!HasStrayed(touch.position) && !NodeAt(touch.position));
  // HasStrayed reads press_, so stillOn must be worked out before this empties it. It must also
  // come before OnPointerUp, whose handlers may move things.
  const Press press = *std::exchange(press_, std::nullopt);
  const PointerEvent event{touch.position, touch.deltaPosition, press.start};
  if (press.dragging) Send(press.dragged, &PointerHandler::OnEndDrag, event);
  if (press.dragged != press.pressed) Send(press.dragged, &PointerHandler::OnPointerUp, event);
  Send(press.pressed, &PointerHandler::OnPointerUp, event);
  // A touch that is over in some other way than Ended releases the button without a click.
  if (stillOn && touch.phase == TouchPhase::Ended) Send(press.pressed, &PointerHandler::OnPointerClick, event);
}

}  // namespace bawl
