#pragma once

#include <cstdint>

namespace bawl::platform {

// Keeps one of SDL's subsystems (SDL_INIT_...) running. False if it would not start.
class SdlSubsystem {
 public:
  explicit SdlSubsystem(std::uint32_t flag);
  ~SdlSubsystem();
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;

  explicit operator bool() const { return running_; }

 private:
  std::uint32_t flag_;
  bool running_;
};

}  // namespace bawl::platform
