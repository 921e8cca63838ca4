// Opens and decodes a video on a thread of its own, a little ahead of whoever takes its pictures and sound.
#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/video/media.h"

namespace bawl::platform {

class VideoDecoder {
 public:
  struct Status {
    // Known once the first picture has been decoded.
    std::optional<VideoFormat> format;
    // Not empty once decoding has failed, which is for good.
    std::string error;
  };

  // A `patient` decoder makes its caller wait for whatever is not decoded yet, so that every run is the same.
  VideoDecoder(std::filesystem::path file, bool withSound, bool patient);

  Status status();
  void Seek(double seconds);
  // The latest picture due by `time`, unless it has been taken already.
  std::optional<VideoPicture> TakePicture(double time);
  // The next stretch of sound, if it begins by `time`.
  std::optional<VideoSound> TakeSound(double time);

 private:
  template <class Item>
  struct Queue {
    std::deque<Item> items;
    bool ended = false;

    bool Wants(size_t most) const { return !ended && items.size() < most; }
  };

  template <class Item>
  std::optional<Item> Take(Queue<Item>& queue, double time);
  void Decode(const std::stop_token& stop, const std::filesystem::path& file);

  const bool withSound_, patient_;
  std::mutex mutex_;
  std::condition_variable_any changed_;
  Status status_;
  Queue<VideoPicture> pictures_;
  Queue<VideoSound> sounds_;
  std::optional<double> seekTo_;
  std::jthread worker_;  // Last, so that it has stopped before the rest goes.
};

}  // namespace bawl::platform
