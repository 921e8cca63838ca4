/*
 * Keeps a sticker on the ray from the camera through the pointer while the finger is down, and
 * ends it when the finger lifts. Follow sets distance and rotation from the face under the ray,
 * and falls back on the last distance when there is none. Release casts once more, passes the
 * sprite and the hit's texture coordinate to MakeUpManager, and destroys the node whether or not
 * it hit.
 */
#include "minigames/makeup/make_up_decal.h"

#include "core/events/events_manager.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "home/directors/game_director.h"
#include "minigames/makeup/make_up_manager.h"

namespace bawl {
namespace {

// Of the way from the eye to the face, so that the sticker hangs just in front of her skin.
constexpr float kShareOfTheWay = 0.98f;
constexpr float kDistanceOverNothing = 0.5f;
constexpr float kPixelsPerUnit = 100;
constexpr float kShownShare = 0.5f;

}  // namespace

void MakeUpDecal::SetSprite(SpritePtr sprite) {
  _sprite = std::move(sprite);
  spriteRenderer->texture = _sprite ? _sprite->texture : nullptr;
  if (_sprite) spriteRenderer->uv = _sprite->uv;
}

void MakeUpDecal::WhenActivated() { ListenWhileActive(EventsManager::OnUpdate, &MakeUpDecal::OnUpdate); }

void MakeUpDecal::WhenStarted() {
  _cam = MakeUpManager::instance->cam;
  // The size is taken only here, so SetSprite has to come before the start. A sprite 200 pixels
  // wide is shown 200 * 0.5 / 100 = 1 unit wide.
  if (_sprite) spriteRenderer->size = _sprite->size * kShownShare / kPixelsPerUnit;
}

void MakeUpDecal::OnUpdate() {
  if (!_cam) return;
  const Pointer& pointer = input().pointer();
  _ray = _cam->ScreenPointToRay(pointer.position);
  if (pointer.held && !pointer.wentUp) {
    Follow();
  } else if (pointer.wentUp) {
    Release();
  }
}

void MakeUpDecal::Follow() {
  _hit = engine().physics().Raycast(_ray, kInfinity, layerMask);
  Vec3 look;
  if (_hit) {
    // Looking against the surface normal lays the sticker flat on the skin.
    look = -_hit->normal;
    _lastDistance = _hit->distance * kShareOfTheWay;
  } else {
    if (_lastDistance < 0) _lastDistance = kDistanceOverNothing;
    look = node().Position() - _cam->node().Position();
  }
  // A look of no length cannot be normalized; the previous rotation is kept then.
  if (glm::dot(look, look) > 0) _roationQuaternion = LookRotation(glm::normalize(look));
  node().SetPosition(_ray.At(_lastDistance)).SetRotation(_roationQuaternion);
}

void MakeUpDecal::Release() {
  // When the pointer does not reach the world no ray is cast, so the sticker goes without a stamp
  // or an event.
  _hit = GameDirector::instance->PointerReachesWorld() ? engine().physics().Raycast(_ray, kInfinity, layerMask)
                                                       : std::nullopt;
  if (_hit && _sprite) MakeUpManager::instance->StampSticker(*_sprite, _hit->uv);
  node().Destroy();
  if (_hit) EventsManager::CastFacePainted();
}

}  // namespace bawl
