#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

struct Mix_Chunk;

namespace bawl::platform {

// The samples of one file in the mixer's format, decoded on a thread of their own. Channels that ask to play them
// meanwhile start when they are ready. The mixer's own loader is not used: it holds the audio lock while it decodes.
class MixerSound {
 public:
  explicit MixerSound(std::filesystem::path file);

  void Play(int channel, bool loop);
  void Stop(int channel);
  void SetPaused(int channel, bool paused);
  bool IsPlaying(int channel) const;

 private:
  struct Request {
    bool loop = false;
    bool paused = false;
  };

  void Decode(const std::filesystem::path& file, const std::stop_token& stop);
  void Begin(int channel, Request request) const;

  std::vector<std::uint8_t> samples_;
  mutable std::mutex mutex_;  // Guards the three below.
  std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk_;
  bool decoded_ = false;
  std::map<int, Request> waiting_;
  std::jthread decoder_;  // Last, so that it is stopped before what it uses goes.
};

}  // namespace bawl::platform
