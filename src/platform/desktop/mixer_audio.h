#pragma once

#include <vector>

#include "platform/audio.h"
#include "platform/desktop/sdl_subsystem.h"

namespace bawl::platform {

// Sound through the default output device. Throws PlatformError if there is none.
class MixerAudio final : public Audio {
 public:
  MixerAudio();
  ~MixerAudio() override;

  std::shared_ptr<const AudioClip> Load(const std::filesystem::path& file) override;
  std::unique_ptr<AudioChannel> OpenChannel() override;
  std::unique_ptr<AudioStream> OpenStream() override;

 private:
  class Channel;

  SdlSubsystem subsystem_;
  std::vector<int> freeChannels_;
};

}  // namespace bawl::platform
