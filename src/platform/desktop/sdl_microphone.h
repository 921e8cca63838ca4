#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <optional>

#include "platform/desktop/sdl_subsystem.h"
#include "platform/microphone.h"

namespace bawl::platform {

// The default recording device, open only between Start and Stop. A desktop asks no permission of its own, so the
// game's question stands in for it.
class SdlMicrophone final : public Microphone {
 public:
  ~SdlMicrophone() override { Stop(); }

  bool HasPermission() const override { return permitted_; }
  void RequestPermission() override;
  bool Start() override;
  void Stop() override;
  bool IsRecording() const override;
  bool HasSamples() const override;
  void ReadLatest(std::span<float> samples) const override;

 private:
  static void OnSamples(void* user, std::uint8_t* bytes, int size);

  std::optional<SdlSubsystem> audio_;
  std::uint32_t device_ = 0;
  bool permitted_ = false;

  mutable std::mutex mutex_;  // Guards the rest, which SDL's thread writes.
  std::array<float, kSampleRate> ring_{};
  size_t written_ = 0;
};

}  // namespace bawl::platform
