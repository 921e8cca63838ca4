/*
 * Step() turns the clock into an angle each frame and drives the motions whose style values aren't
 * zero.
 */
#include "core/ui/idle_motion.h"

#include "engine/time.h"

namespace bawl {

void IdleMotion::Step() {
  const double now = time().RealNow();
  const auto angle = static_cast<float>(std::fmod(now / style.period + style.phase, 1.0)) * 2 * kPi;
  if (style.bob != Vec2(0)) {
    const Vec2 offset = style.bob * std::sin(angle);
    // Adds only the change since the last frame, so moves made by other code are kept.
    node().SetLocalPosition(node().LocalPosition() + Vec3(offset - std::exchange(offset_, offset), 0));
  }
  if (style.rock != 0 || style.spin != 0) {
    node().SetLocalEuler({0, 0, style.rock * std::cos(angle) - std::fmod(style.spin * now, 360.0)});
  }
  if (style.breathe != 0) node().SetLocalScale(1 + style.breathe * std::sin(angle));
}

}  // namespace bawl
