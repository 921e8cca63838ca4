/*
 * Turns the three finger events into calls of the tool's own Grab, Follow and LetGo, and tweens
 * its node to the finger or home. A press goes through the same path as a drag, so a tool can be
 * taken by the press itself. _selecting and _inHand carry the state between events, while _ray and
 * _hit leave the newest ray's result for the tool to read.
 */
#include "minigames/vet/held_tool.h"

#include "core/events/events_manager.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/tween/tweener.h"
#include "engine/ui/touch_router.h"

namespace bawl {

void HeldTool::WhenActivated() {
  ListenWhileActive(EventsManager::OnTouchDown, &HeldTool::OnTouchDown);
  ListenWhileActive(EventsManager::OnTouch, &HeldTool::OnTouch);
  ListenWhileActive(EventsManager::OnTouchUp, &HeldTool::OnTouchUp);
}

void HeldTool::OnTouchDown(const Ray& ray) {
  if (!Ready()) return;
  _selecting = !engine().ui().IsPointerOverUi();
  OnTouch(ray);
}

void HeldTool::OnTouch(const Ray& ray) {
  if (!Ready()) return;
  _ray = ray;
  _hit = engine().physics().Raycast(_ray, kInfinity, RayMask());
  if (_hit) {
    // Follow is called here even when the press took nothing, so a tool must check _inHand itself.
    if (!_selecting) {
      Follow();
    } else if (const Take take = Grab(*_hit); take != Take::Passed) {
      // Missed ends the selecting too: the rest of that press can take nothing.
      _selecting = false;
      _inHand = take == Take::Held;
    }
  }
  if (_inHand) Follow();
}

void HeldTool::OnTouchUp() {
  if (!Ready()) return;
  _inHand = false;
  _selecting = false;
  LetGo();
}

void HeldTool::FloatUnderFinger(const Camera& cam, float distance, float seconds) {
  const Vec2 pointer = input().pointer().position;
  Tweens().Move(node(), cam.ScreenToWorldPoint({pointer.x, pointer.y, distance}), seconds).SetEase(Ease::InOutSine);
}

Tween& HeldTool::GoHome(Vec3 position, Quat rotation, float seconds) {
  Tweens().Rotate(node(), rotation, seconds).SetEase(Ease::InOutSine).SetId(kGoHolder);
  return Tweens().Move(node(), position, seconds).SetEase(Ease::InOutSine).SetId(kGoHolder);
}

}  // namespace bawl
