#include "platform/headless/scripted_sensors.h"

#include <cmath>
#include <numbers>

namespace bawl::platform {

glm::vec3 ScriptedSensors::Acceleration() const {
  constexpr float kStrength = 2.5f;
  constexpr double kTurnsPerSecond = 4.0;
  if (clock_.Seconds() >= shakeUntil_) return acceleration;
  // Round in a circle, so that the shake is never caught at a moment of rest.
  const double angle = clock_.Seconds() * kTurnsPerSecond * 2.0 * std::numbers::pi;
  return acceleration + kStrength * glm::vec3(std::cos(angle), std::sin(angle), 0.0f);
}

}  // namespace bawl::platform
