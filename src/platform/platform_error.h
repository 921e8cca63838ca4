#pragma once

#include <stdexcept>

namespace bawl::platform {

// The device lacks something the game cannot run without. The text is one line, written for the player.
class PlatformError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace bawl::platform
