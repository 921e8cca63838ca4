#pragma once

#include <functional>

#include "platform/audio.h"

namespace bawl::platform {

class Clock;

// Audio with no loudspeaker. Channels stay busy for their clip's true length on the given clock, so the game behaves
// as it does with sound.
class SilentAudio final : public Audio {
 public:
  explicit SilentAudio(const Clock& clock) : clock_(clock) {}

  std::shared_ptr<const AudioClip> Load(const std::filesystem::path& file) override;
  std::unique_ptr<AudioChannel> OpenChannel() override;
  std::unique_ptr<AudioStream> OpenStream() override { return nullptr; }

  // If set, told of each clip as it starts.
  std::function<void(const AudioClip&)> onPlay;

 private:
  class Channel;

  const Clock& clock_;
};

}  // namespace bawl::platform
