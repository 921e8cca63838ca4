/*
 * Restarts the spring at each activation, killing the unfinished tween so that two never scale the
 * node together.
 */
#include "core/ui/pop_in.h"

#include "engine/tween/tweener.h"

namespace bawl {

void PopIn::WhenActivated() {
  constexpr float kSeconds = 0.32f;
  Kill(growth_);
  node().SetLocalScale(from);
  growth_ = Tweens().Scale(node(), 1, kSeconds).SetDelay(delay).SetEase(Ease::OutBack).InRealTime();
}

}  // namespace bawl
