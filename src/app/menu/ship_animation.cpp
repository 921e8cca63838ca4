#include "app/menu/ship_animation.h"

#include "engine/ui/ui_tweens.h"

namespace bawl {

void ShipAnimation::Rewind(Structs::Worlds world) {
  Tweens().Kill(rect());
  if (moorings.contains(world)) rect().SetAnchoredPosition(MooringOf(world));
}

void ShipAnimation::SailTo(Structs::Worlds world, float seconds) {
  constexpr float kTurnSeconds = 0.25f;
  // It swings out to sea on the way, or rides a wave when it is there already.
  constexpr float kSwing = -110, kWave = 50;
  const Vec2 from = rect().anchoredPosition(), to = MooringOf(world);
  if (from.x != to.x) Tweens().Scale(node(), {glm::sign(to.x - from.x), 1, 1}, kTurnSeconds);
  Tweens()
      .Jump(AnchoredPositionOf(rect()), to, from == to ? kWave : kSwing, from == to ? 2 : 1, seconds)
      .SetEase(Ease::InOutSine);
}

Vec2 ShipAnimation::MooringOf(Structs::Worlds world) const {
  const Vec2 map = UiRect::Of(*node().parent()).size();
  return (moorings.at(world) - kCenter) * map;
}

}  // namespace bawl
