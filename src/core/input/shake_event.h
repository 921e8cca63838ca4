// Announces when the device starts and stops being shaken. A held finger counts as shaking too.
#pragma once

#include "engine/math.h"
#include "engine/scene/component.h"

namespace bawl {

class ShakeEvent : public Component {
 public:
  using ShakeEventHandler = Event<bool>;
  static inline ShakeEventHandler OnShake;

  float _accelerometerUpdateInterval = 1.0f / 60;
  float _lowPassKernelWitdthInSeconds = 1;
  float _shakeDetectionThreshold = 2;  // Of the squared deviation, in units of gravity.

 private:
  void WhenActivated() override;
  void WhenStarted() override;
  void OnUpdate();
  Vec3 Acceleration() const;

  float _lowPassFilterFactor = 0;
  Vec3 _lowPasValue;
  bool _isShaking = false;
  float _deltaTime = 0;  // Spent below the threshold while shaking.
};

}  // namespace bawl
