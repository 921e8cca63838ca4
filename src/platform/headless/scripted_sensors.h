#pragma once

#include "platform/clock.h"
#include "platform/sensors.h"

namespace bawl::platform {

// An accelerometer that reads what it is told to.
class ScriptedSensors final : public Sensors {
 public:
  explicit ScriptedSensors(const Clock& clock) : clock_(clock) {}

  glm::vec3 Acceleration() const override;

  // A hard shake, from now for that long.
  void Shake(double seconds) { shakeUntil_ = clock_.Seconds() + seconds; }

  // The reading while nothing shakes it.
  glm::vec3 acceleration = kAtRest;

 private:
  const Clock& clock_;
  double shakeUntil_ = 0.0;
};

}  // namespace bawl::platform
