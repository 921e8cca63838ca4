// A sticker in the world, which hangs just in front of whatever part of the face is under the finger and, when the
// finger lifts over the face, stamps itself into the face's layer of stickers.
#pragma once

#include <optional>

#include "engine/math.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace bawl {

class Camera;
class SpriteRenderer;

class MakeUpDecal : public Component {
 public:
  Ref<SpriteRenderer> spriteRenderer;
  LayerMask layerMask = 0;  // What counts as the face.

  // Shows the sticker, at half its picture's size in pixels at a hundred pixels to the unit.
  void SetSprite(SpritePtr sprite);
  const SpritePtr& sprite() const { return _sprite; }

 private:
  void WhenActivated() override;
  void WhenStarted() override;
  void OnUpdate();
  void Follow();
  void Release();

  Ray _ray;
  std::optional<RaycastHit> _hit;
  Ref<Camera> _cam;
  SpritePtr _sprite;
  float _lastDistance = -1;  // Along the ray; negative until it has been over anything.
  Quat _roationQuaternion{kNoRotation};
};

}  // namespace bawl
