#pragma once

#include <vector>

#include "platform/clock.h"
#include "platform/microphone.h"

namespace bawl::platform {

// A microphone in a quiet room, which can be blown into.
class ScriptedMicrophone final : public Microphone {
 public:
  explicit ScriptedMicrophone(const Clock& clock) : clock_(clock) {}

  bool HasPermission() const override { return permitted; }
  void RequestPermission() override { permitted = present; }
  bool Start() override;
  void Stop() override { recording_ = false; }
  bool IsRecording() const override { return recording_; }
  bool HasSamples() const override { return recording_; }
  void ReadLatest(std::span<float> samples) const override;

  // A loud breath, from now for that long.
  void Blow(double seconds) { blowUntil_ = clock_.Seconds() + seconds; }

  bool present = true;
  bool permitted = false;
  // The room's mean absolute sample value.
  float level = 0.002f;
  // When there is one, it is heard from Start on, in place of the room, for as long as it lasts.
  std::vector<float> tape;

 private:
  const Clock& clock_;
  double startedAt_ = 0.0;
  double blowUntil_ = 0.0;
  bool recording_ = false;
};

}  // namespace bawl::platform
