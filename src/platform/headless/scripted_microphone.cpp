/*
 * Simulates a microphone from the virtual clock alone, so the same script hears the same samples.
 */
#include "platform/headless/scripted_microphone.h"

#include <algorithm>
#include <utility>

namespace bawl::platform {

bool ScriptedMicrophone::Start() {
  startedAt_ = clock_.Seconds();
  return recording_ = present && permitted;
}

void ScriptedMicrophone::ReadLatest(std::span<float> samples) const {
  const auto played = static_cast<size_t>((clock_.Seconds() - startedAt_) * kSampleRate);
  // The tape is used only while it can fill the whole request; after that the room is heard again.
  if (recording_ && played + samples.size() <= tape.size()) {
    std::copy_n(tape.begin() + played, samples.size(), samples.begin());
    return;
  }

  constexpr float kBreathLevel = 0.6f;
  float value = clock_.Seconds() < blowUntil_ ? kBreathLevel : level;
  if (!recording_) value = 0.0f;
  // The sign alternates, 0.6, -0.6, 0.6, so the mean absolute value equals the level.
  for (float& sample : samples) sample = std::exchange(value, -value);
}

}  // namespace bawl::platform
