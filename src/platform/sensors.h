#pragma once

#include <glm/vec3.hpp>

namespace bawl::platform {

// The device's motion. One without an accelerometer reads as held upright and still.
class Sensors {
 public:
  static constexpr glm::vec3 kAtRest{0.0f, -1.0f, 0.0f};

  virtual ~Sensors() = default;

  // In units of gravity.
  virtual glm::vec3 Acceleration() const = 0;
};

}  // namespace bawl::platform
