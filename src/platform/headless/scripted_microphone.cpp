#include "platform/headless/scripted_microphone.h"

#include <utility>

namespace bawl::platform {

void ScriptedMicrophone::ReadLatest(std::span<float> samples) const {
  constexpr float kBreathLevel = 0.6f;
  float value = clock_.Seconds() < blowUntil_ ? kBreathLevel : level;
  if (!recording_) value = 0.0f;
  for (float& sample : samples) sample = std::exchange(value, -value);
}

}  // namespace bawl::platform
