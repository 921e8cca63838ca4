/*
 * Blends each accelerometer reading into a slow running average and treats a large enough distance
 * from that average as a shake. The average starts from a real reading, so steady gravity is not
 * taken for one.
 */
#include "core/input/shake_event.h"

#include "core/events/events_manager.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "platform/log.h"
#include "platform/sensors.h"

namespace bawl {
namespace {

constexpr float kCalmToStop = 0.1f;

}  // namespace

void ShakeEvent::WhenActivated() { ListenWhileActive(EventsManager::OnUpdate, &ShakeEvent::OnUpdate); }

void ShakeEvent::WhenStarted() {
  // With the defaults, (1/60) / 1 is about 0.017, so each frame moves the average 1.7% of the way
  // to the new reading.
  _lowPassFilterFactor = _accelerometerUpdateInterval / _lowPassKernelWitdthInSeconds;
  _lowPasValue = Acceleration();
}

void ShakeEvent::OnUpdate() {
  const Vec3 acceleration = Acceleration();
  _lowPasValue = glm::mix(_lowPasValue, acceleration, Clamp01(_lowPassFilterFactor));
  const Vec3 deviation = acceleration - _lowPasValue;
  if (glm::dot(deviation, deviation) >= _shakeDetectionThreshold) {
    if (!std::exchange(_isShaking, true)) {
      OnShake.Raise(true);
      log::Info("StartShaking");
    }
    // Each jolt restarts the calm count, so a stop needs more than 0.1 seconds without one.
    _deltaTime = 0;
  } else if (_isShaking && (_deltaTime += time().Delta()) > kCalmToStop) {
    _isShaking = false;
    OnShake.Raise(false);
    log::Info("StopShaking");
  }

  const Pointer& pointer = input().pointer();
  if (pointer.wentDown || pointer.wentUp) OnShake.Raise(pointer.wentDown);
}

Vec3 ShakeEvent::Acceleration() const { return engine().platform().sensors.Acceleration(); }

}  // namespace bawl
