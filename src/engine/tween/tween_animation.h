// A tween that the scene writes and behaviour plays, such as a door's swing or a toy's wobble:
//
//   door.Add<TweenAnimation>([&door](Tweener tweens) -> Tween& { return tweens.RotateLocal(door, open, 0.5f); });
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tweener.h"

namespace bawl {

class TweenAnimation : public Component {
 public:
  explicit TweenAnimation(std::function<Tween&(Tweener)> make) : make_(std::move(make)) {}

  // Puts back what it changed the last time, and plays it from the start.
  void Replay() {
    if (tween_) tween_->Rewind().Kill();
    tween_ = make_(Tweens()).KeepAfterEnd();
  }

 private:
  std::function<Tween&(Tweener)> make_;
  Ref<Tween> tween_;
};

}  // namespace bawl
