#pragma once

#include <filesystem>
#include <glm/vec2.hpp>
#include <memory>
#include <string>

#include "platform/platform.h"

namespace bawl::platform {

struct DesktopOptions {
  // Empty for the user's standard folders.
  std::filesystem::path profile{};
  // Empty for Paths::DefaultAssets.
  std::filesystem::path assets{};
  glm::ivec2 size{1280, 720};
  bool fullscreen = false;
  // Empty for the system's.
  std::string language{};
};

// The real device. Throws PlatformError without a display, OpenGL ES 3 or the assets; without sound, a microphone or
// an accelerometer the game plays on.
class DesktopPlatform {
 public:
  explicit DesktopPlatform(const DesktopOptions& options);
  ~DesktopPlatform();

  Platform& platform();

 private:
  struct Services;
  std::unique_ptr<Services> services_;
};

}  // namespace bawl::platform
