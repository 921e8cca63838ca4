/*
 * Turns a press on the bar into a piece in the scene. The press arms a template through the event,
 * and the piece is made at once if scrolling is off, or else when the finger has risen far enough.
 * Making it uses up the armed name, so one press gives one piece. The piece is announced on the
 * bus, and in the two decoration phases further dragging turns it. Letting go disarms everything
 * and gives the bar its scrolling back.
 */
#include "minigames/cake/scroll_view_controller.h"

#include "core/events/events_manager.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tweener.h"
#include "engine/ui/scroll_view.h"
#include "minigames/cake/cake_element.h"
#include "minigames/cake/cake_manager.h"

namespace bawl {
namespace {

using Structs::CakePhases;

constexpr float kPixelsToLift = 100;
constexpr float kTurnTime = 0.1f;
constexpr float kLargestTopScale = 0.5f;
constexpr float kLargestMiddleScale = 0.8f;
// Together, these put what moves on the plate of the stand.
const Vec3 kPlaceOverStand{0, 0.078f, 0};
// At scale 1 the two add up to 0.078 - 0.0156 = 0.0624 m.
const Vec3 kPlaceOfMovable{0, -0.0156f, 0};

}  // namespace

void ScrollViewController::WhenActivated() {
  ListenWhileActive(EventsManager::OnCakeObjectScroll, &ScrollViewController::Arm);
  ListenWhileActive(EventsManager::OnCakeBaseScaleSelected, [this](float scale) {
    // Smaller floors get higher numbers: a scale of 0.5 is 2, 0.707 is 1 and 1.01 is 0.
    _baseSelected = scale <= kLargestTopScale ? 2 : scale <= kLargestMiddleScale ? 1 : 0;
  });
}

void ScrollViewController::EnableDisableScroll(bool enable) {
  _enabled = enable;
  scrollRect->SetEnabled(enable);
}

void ScrollViewController::Arm(const std::string& prefab, Vec3 scale) {
  _currPosiblePrefab = prefab;
  _currPosibleScale = scale;
  if (!_enabled) return InstantiateObject();
  _objectInstanciated = false;
  scrollRect->SetEnabled(true);
  // The lift is measured from where the finger is at the press.
  _initPos = input().pointer().position;
}

void ScrollViewController::OnPointerDown(const PointerEvent& event) {
  _objectInstanciated = false;
  if (!_enabled) _initPos = event.position;
}

void ScrollViewController::OnDrag(const PointerEvent& event) {
  if (!_enabled) return;
  const CakePhases phase = CakeManager::instance->currentPhase;
  if (_objectInstanciated && (phase == CakePhases::Decoration || phase == CakePhases::BabyDecoration)) {
    TurnTowards(event.position);
  } else if (event.position.y - _initPos.y > kPixelsToLift) {
    InstantiateObject();
  }
}

void ScrollViewController::OnPointerUp(const PointerEvent&) {
  // What was let go stays where it was seen last.
  if (_objectInstanciated && _instanciatedGameObject) Tweens().Kill(*_instanciatedGameObject);
  _objectInstanciated = false;
  // Without a name, a later drag has nothing to make.
  _currPosiblePrefab.clear();
  scrollRect->SetEnabled(true);
}

void ScrollViewController::TurnTowards(Vec2 pixel) {
  const auto hit = engine().physics().Raycast(_cameraTarget->ScreenPointToRay(pixel), kInfinity, _baseLayer);
  if (!hit || !_instanciatedGameObject) return;
  // The height is dropped, so the piece turns about the upright axis only and does not tilt
  // towards the point.
  const Vec3 level = (hit->point - _instanciatedGameObject->Position()) * Vec3(1, 0, 1);
  Tweens().Rotate(*_instanciatedGameObject, LookRotation(level), kTurnTime).SetEase(Ease::InOutSine);
}

void ScrollViewController::InstantiateObject() {
  // Taken and emptied in one step, so further drag events of the same press find no name and
  // return below.
  const std::string prefab = std::exchange(_currPosiblePrefab, {});
  if (prefab.empty()) return;
  Node& object = engine().scenes().Instantiate(prefab, node().SceneRoot()).SetLocalScale(_currPosibleScale);
  _instanciatedGameObject = object;
  _objectInstanciated = true;

  auto& piece = object.Require<CakeElement>();
  EventsManager::CastNewPieceAdded(piece);
  // These places are set after the event, so they replace any that its listeners have already
  // given.
  object.SetLocalPosition(kPlaceOverStand).Child(0).SetLocalPosition({});
  piece.movableGameObject->SetLocalPosition(kPlaceOfMovable);
  // From here on the finger drags the piece, and not the bar.
  scrollRect->SetEnabled(false);
}

}  // namespace bawl
