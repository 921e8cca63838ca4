// Makes an MP4 file (H.264 and AAC) by handing pictures to ffmpeg, which encodes while the next one is drawn.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <future>
#include <vector>

#include "engine/render/image.h"

namespace bawl::art {

class Mp4Writer {
 public:
  // A recording to be mixed into the sound track.
  struct Clip {
    std::filesystem::path file;
    float start = 0;
    float volume = 1;
  };

  // All of these throw on failure.
  Mp4Writer(const std::filesystem::path& file, IVec2 size, int framesPerSecond, const std::vector<Clip>& sound);
  Mp4Writer(const Mp4Writer&) = delete;
  ~Mp4Writer() { Close(); }

  void Add(Image picture);
  void Finish();

 private:
  // Whether the encoder ended well.
  bool Close();

  pid_t encoder_ = 0;
  int pictures_ = -1;
  std::future<void> sending_;
};

}  // namespace bawl::art
