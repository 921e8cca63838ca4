#include "platform/desktop/sdl_sensors.h"

#include <SDL.h>

namespace bawl::platform {

SdlSensors::SdlSensors() : subsystem_(SDL_INIT_SENSOR), accelerometer_(nullptr, SDL_SensorClose) {
  for (int i = 0; subsystem_ && !accelerometer_ && i < SDL_NumSensors(); ++i) {
    if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) accelerometer_.reset(SDL_SensorOpen(i));
  }
}

glm::vec3 SdlSensors::Acceleration() const {
  float force[3] = {};
  if (!accelerometer_ || SDL_SensorGetData(accelerometer_.get(), force, 3) != 0) return kAtRest;
  // The sensor measures the push that holds the device up; the game thinks in terms of the pull.
  return glm::vec3(force[0], force[1], force[2]) / -SDL_STANDARD_GRAVITY;
}

}  // namespace bawl::platform
