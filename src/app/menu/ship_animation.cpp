#include "app/menu/ship_animation.h"

#include "engine/ui/ui_tweens.h"

namespace bawl {

void ShipAnimation::Rewind(Structs::Worlds world) {
  Tweens().Kill(rect());
  if (moorings.contains(world)) rect().SetAnchoredPosition(moorings.at(world));
}

void ShipAnimation::SailTo(Structs::Worlds world, float seconds) {
  constexpr float kTurnSeconds = 0.25f;
  // It swings out to sea on the way, or rides a wave when it is there already.
  constexpr float kSwing = -110, kWave = 50;
  const Vec2 from = rect().anchoredPosition(), to = moorings.at(world);
  if (from.x != to.x) Tweens().Scale(node(), {glm::sign(to.x - from.x), 1, 1}, kTurnSeconds);
  Tweens()
      .Jump(AnchoredPositionOf(rect()), to, from == to ? kWave : kSwing, from == to ? 2 : 1, seconds)
      .SetEase(Ease::InOutSine);
}

}  // namespace bawl
