// Shakes the frame of a bar, one at a time, and always leaves it where it was.
#pragma once

#include "engine/tween/tweener.h"

namespace bawl {

class BarShaker {
 public:
  bool vibrating() const { return twShakeBar != nullptr; }

  // Dropped while another shake runs.
  void Shake(Component& owner, Node& tBar, float duration, float force) {
    if (!vibrating()) twShakeBar = owner.Tweens().Shake(LocalPositionOf(tBar), Vec3(force, force, 0), duration);
  }

  // A shake ends where it began, so jumping to its end puts the frame back.
  void Stop() {
    if (twShakeBar) twShakeBar->Complete();
  }

 private:
  Ref<Tween> twShakeBar;
};

}  // namespace bawl
