// The picture of a mask or a sticker that has been pulled out of its bar. It eases after the finger, and where the
// finger lifts over her face a mask is laid on; anywhere else it simply goes.
#pragma once

#include "core/pool/pool.h"
#include "engine/math.h"
#include "engine/ui/sprite.h"

namespace bawl {

class Tween;
class UiImage;
class UiRect;

class MakeUpDraggedProp : public TolvanePool::PooledComponent<MakeUpDraggedProp> {
 public:
  Ref<UiImage> _img;
  Ref<UiRect> rectTransform;

  void Setup(const Node& parent, SpritePtr spr, Vec2 size, bool draggable, int id);
  void Drop();
  bool draggable() const { return _draggable; }

 private:
  void WhenActivated() override;
  void OnUpdate();
  // The finger, on the panel's canvas.
  Vec3 mousePosition() const;

  Vec3 _margin{0};
  int _id = 0;
  bool _draggable = false;
  Vec3 _targetLastPos{0};
  bool _following = false;  // Set up, and easing after the finger.
  Ref<Tween> _tween;
};

}  // namespace bawl
