#pragma once

#include <string>

namespace bawl::platform {

// A provider's online services, of which the game asks only that they start.
class OnlineServices {
 public:
  virtual ~OnlineServices() = default;

  // Returns at once, and may throw.
  virtual void Initialize(const std::string& environment) = 0;
};

}  // namespace bawl::platform
