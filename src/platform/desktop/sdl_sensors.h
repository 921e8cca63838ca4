#pragma once

#include <memory>

#include "platform/desktop/sdl_subsystem.h"
#include "platform/sensors.h"

struct _SDL_Sensor;

namespace bawl::platform {

// The device's first accelerometer, if it has one.
class SdlSensors final : public Sensors {
 public:
  SdlSensors();

  glm::vec3 Acceleration() const override;

 private:
  SdlSubsystem subsystem_;
  std::unique_ptr<_SDL_Sensor, void (*)(_SDL_Sensor*)> accelerometer_;
};

}  // namespace bawl::platform
