// Picking a piece up, moving it by the rule of its type, and letting it go.
#include "app/sound/sound_manager.h"
#include "core/events/events_manager.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/tween/tweener.h"
#include "engine/ui/touch_router.h"
#include "minigames/cake/cake_element.h"
#include "minigames/cake/cake_layers.h"
#include "minigames/cake/cake_manager.h"

namespace bawl {
namespace {

using Structs::CakePhases;
using Type = Structs::CakeElementTypes;

// The touch ray starts this far behind the camera, and the two reaches are measured along it.
constexpr float kRaySetBack = 0.25f;
// Less the set-back, an egg is carried 0.89 - 0.25 = 0.64 m in front of the camera.
constexpr float kEggReach = 0.89f;
constexpr float kIngredientReach = 0.9f;
// Taken off after the height is held to the table, so an ingredient may sink this far below it.
constexpr float kIngredientDrop = 0.03f;
constexpr float kChaseTime = 0.1f;
// Paint floats this far short of the surface under the finger.
constexpr float kColorHover = 0.1f;
// How near the cake the finger must be for a piece to snap to it.
constexpr float kRingSnap = 5;
constexpr float kToppingSnap = 2;
// What goes over a floor is a little bigger than it.
constexpr float kOverFloor = 1.01f;
// The least scales of cream that count as the bottom and the middle floor. Anything smaller
// belongs to the top.
constexpr float kLeastBottomScale = 1;
constexpr float kLeastMiddleScale = 0.7f;
constexpr float kCandleLandingTime = 0.5f;

// Passes null through, so that calls can be chained up a tree that may end early.
const Node* ParentOf(const Node* node) { return node ? node->parent() : nullptr; }

}  // namespace

// Keeps the ray and the hit, because moving and letting go read them later. A miss empties _hit.
void CakeManager::Cast(const Ray& ray, LayerMask layers) {
  _ray = {cam->node().Position() - ray.direction * kRaySetBack, ray.direction};
  _hit = engine().physics().Raycast(_ray, kInfinity, layers);
}

void CakeManager::OnTouchDown(const Ray& ray) {
  // A candle that found no floor is still in the hand, and picking the cake behind it would lose it.
  const bool holdsCandle = _selected && _cakeElement && _cakeElement->type == Type::Vela;
  if (holdsCandle || engine().ui().IsPointerOverUi()) return;
  Cast(ray, layerMask);
  if (_hit) SelectObj(nullptr);
}

// Tries the node that was hit and then its parent. In the Topping phase it goes one level further
// up, to the grandparent.
CakeElement* CakeManager::PieceHit() const {
  const Node* object = _hit ? _hit->node.Get() : nullptr;
  const int levels = currentPhase == CakePhases::Topping ? 3 : 2;
  for (int level = 0; level < levels; ++level, object = ParentOf(object)) {
    if (CakeElement* piece = GetCakeElementBy(object)) return piece;
  }
  return nullptr;
}

// Sets the pair that the rest of the touch works on: the piece, and the node of it that moves.
// OnTouch moves something only when both are set.
void CakeManager::SelectObj(const Node* object) {
  _cakeElement = object ? GetCakeElementBy(object) : PieceHit();
  // A piece that may not move stays in _cakeElement, while _selected becomes the interactive node
  // that was hit, or nothing.
  if (!_cakeElement || !_cakeElement->isMovable || _cakeElement->isInAnimation) {
    const bool interactive = _hit && _hit->node && _hit->node->layer == cake_layer::kInteractiveObjects;
    _selected = interactive ? _hit->node : nullptr;
    return;
  }

  CakeElement& piece = *_cakeElement;
  _selected = piece.movableGameObject;
  if (piece.type != Type::Ingredients) piece.SwichColliderState(true);
  EventsManager::CastSelected(*_selected);
  if (piece.type == Type::Eggs || piece.type == Type::Ingredients) tableHeight = cuenco->Position().y;
  // The base does not follow the finger: it goes to its place on the stand at once, and MoveByType
  // holds it there.
  if (piece.type == Type::Base) _selected->SetPosition(initPos->Position());
  // Cream that is lifted leaves its floor bare, or it would replace itself when put down.
  if (piece.type == Type::Sirope && CreamSlotOf(*_selected) == &piece) CreamSlotOf(*_selected) = nullptr;
}

void CakeManager::OnTouch(const Ray& ray) {
  // This casts against what pieces slide over, not against what may be picked, and replaces the
  // hit from the touch down.
  Cast(ray, collisionableLayerMask);
  if (_cakeElement && _selected) MoveByType();
}

// Eggs, ingredients and the base move whether or not the ray hits. Paint needs a hit only to renew
// its distance, and the others need one to move at all.
void CakeManager::MoveByType() {
  Node& held = *_selected;
  switch (_cakeElement->type) {
    case Type::Eggs:
      return Chase(_ray.At(kEggReach));
    case Type::Ingredients: {
      const Vec3 target = _ray.At(kIngredientReach);
      // With the table at 1 m, a finger aiming at 0.8 m gives max(0.8, 1) - 0.03 = 0.97 m, and one
      // aiming at 1.2 m gives 1.17 m.
      return Chase({target.x, std::max(target.y, tableHeight) - kIngredientDrop, target.z});
    }
    case Type::Base:
      held.SetPosition(initPos->Position());
      // The base leaves two defaults for later pieces: the distance at which paint is held until
      // it finds a surface, and the size a ring returns to when it is over no piece.
      _distance = glm::distance(cam->node().Position(), initPos->Position());
      _initScale = held.Scale();
      return;
    case Type::Color:
      // A surface 2 m along the ray holds the paint at 1.9 m. Past the edge of the cake the last
      // distance stays in force, so the paint does not jump in depth.
      if (_hit) _distance = _hit->distance - kColorHover;
      held.SetPosition(_ray.At(_distance));
      return;
    default:
      // Over nothing, the rest stay where they last found something.
      if (_hit) SlideOverHit(held, *_hit);
  }
}

void CakeManager::Chase(Vec3 target) { Tweens().Move(*_selected, target, kChaseTime).SetEase(Ease::InOutSine); }

void CakeManager::SlideOverHit(Node& held, const RaycastHit& hit) {
  const Vec3 stand = initPos->Position();
  switch (_cakeElement->type) {
    case Type::CylindricalDecorations:
      return FitRing(held, hit);
    case Type::Sirope:
      return FitCream(held, *hit.node);
    case Type::Topping:
      // Near the stand a topping is centred on it and takes only its height from the surface. From
      // 2 m away it follows the point itself.
      held.SetPosition(glm::distance(hit.point, stand) < kToppingSnap ? Vec3(stand.x, hit.point.y, stand.z)
                                                                      : hit.point);
      return;
    default:
      // Other pieces stand out from the surface along its normal, until they are placed.
      if (!_cakeElement->isPlaced) held.SetPosition(hit.point).SetRotation(LookRotation(hit.normal));
  }
}

// Near the stand a ring jumps to the middle of what lies under it, and elsewhere it follows the
// finger. Its size then comes from the piece below: over a base or another ring it is 1% larger,
// so 0.7 gives 0.707. Over a piece of another type it keeps the size it had.
void CakeManager::FitRing(Node& ring, const RaycastHit& hit) {
  const Node& under = *hit.node;
  ring.SetPosition(glm::distance(hit.point, initPos->Position()) < kRingSnap ? under.Position() : hit.point);
  const CakeElement* owner = under.GetAbove<CakeElement>();
  if (!owner) {
    ring.SetLocalScale(_initScale);
  } else if (owner->type == Type::Base || owner->type == Type::CylindricalDecorations) {
    ring.SetLocalScale(kOverFloor * (owner->type == Type::Base ? under.Scale() : under.LocalScale()));
    ring.SetPosition(under.Position());
    EventsManager::CastCakeBaseScaleSelected(ring.LocalScale().x);
  }
}

// The cream must be scaled before its slot is looked up, because CreamSlotOf tells the floor by
// the scale.
void CakeManager::FitCream(Node& cream, const Node& floor) {
  cream.SetPosition(floor.Position()).SetLocalScale(kOverFloor * floor.Scale());
  const Ref<CakeElement> covered = CreamSlotOf(cream);
  // Cream already on this floor is hidden while the new one hovers there, and shown again once the
  // finger moves to another floor.
  for (const Ref<CakeElement>& laid : {_bottomSirope, _midSirope, _topSirope}) {
    if (laid) laid->node().SetActive(laid != covered);
  }
}

Ref<CakeElement>& CakeManager::CreamSlotOf(const Node& cream) {
  const float scale = cream.LocalScale().x;
  return scale >= kLeastBottomScale ? _bottomSirope : scale >= kLeastMiddleScale ? _midSirope : _topSirope;
}

void CakeManager::DesselectObj() {
  if (_selected) EventsManager::CastMouseUp(*_selected);
  if (!_cakeElement) return;
  CakeElement& piece = *_cakeElement;
  PlaySound(piece.type == Type::Base ? SoundBank::boingTwo : SoundBank::click);

  // Paint is used up by being let go, whether or not it landed on the base.
  if (piece.type == Type::Color) {
    Paint(piece.color);
    Discard(piece);
  } else if (piece.type == Type::Vela) {
    // Returning here keeps the candle in the hand, so the next touch goes on moving it instead of
    // picking something else.
    if (!_hit || !cakeBase) return;
    LandCandle(piece);
  } else {
    if (piece.type == Type::Sirope && currentPhase == CakePhases::Syrup) {
      // The new cream takes the slot first, and whatever lay on that floor is then destroyed.
      Discard(std::exchange(CreamSlotOf(piece.node().Child(0)), piece));
    }
    piece.SwichColliderState(true);
  }
  _cakeElement = nullptr;
  _selected = nullptr;
}

// The piece is looked up two levels above the surface that was hit. Only the renderer on that very
// surface changes, so the rest of the base keeps its colour.
void CakeManager::Paint(Color color) {
  const Node* surface = _hit ? _hit->node.Get() : nullptr;
  const CakeElement* floor = GetCakeElementBy(ParentOf(ParentOf(surface)));
  if (!floor || floor->type != Type::Base) return;
  for (const Ref<MeshRenderer>& renderer : floor->meshRenderers) {
    if (&renderer->node() == surface) renderer->material().SetColor("_MainCol", color);
  }
}

// The tweens are the candle's own, so that they end with it if another takes its place on the way.
void CakeManager::LandCandle(CakeElement& candle) {
  Node& body = *candle.movableGameObject;
  candle.Tweens().RotateLocal(body, kNoRotation, kCandleLandingTime).SetEase(Ease::InOutSine);
  Tween& move = candle.Tweens().Move(body, cakeBase->topPoint->Position(), kCandleLandingTime);
  // The candle counts as placed only once it has landed. After that SlideOverHit leaves it where
  // it is.
  move.SetEase(Ease::InOutSine).OnComplete([&candle] {
    candle.SwichColliderState(true);
    candle.isPlaced = true;
  });
}

// There is one base and one candle piece at a time, so a new one destroys the last. The other
// kinds add up in their lists, and in any other phase the piece joins only the scene's list.
void CakeManager::NewCakePiece(CakeElement& piece) {
  switch (currentPhase) {
    case CakePhases::Floors:
      Discard(std::exchange(cakeBase, piece));
      break;
    case CakePhases::Syrup:
      cakeSyrups.push_back(piece);
      break;
    case CakePhases::Decoration:
      cakeDecorations.push_back(piece);
      break;
    case CakePhases::BabyDecoration:
      cakeBabyDecorations.push_back(piece);
      break;
    case CakePhases::Topping:
      cakeToppings.push_back(piece);
      break;
    case CakePhases::Candles:
      Discard(std::exchange(cakeCandles, piece));
      break;
    default:
      break;
  }
  cakeElementsInScene.push_back(piece);
  // Picked up at once, so the finger that brought it from the bar goes on moving it without a
  // second touch.
  SelectObj(&piece.node());
  SetCakeElementParent(piece);
}

void CakeManager::SetCakeElementParent(CakeElement& piece) {
  piece.node().SetParent(*portaTartas);
  piece.node().SetLocalScale(1);
}

}  // namespace bawl
