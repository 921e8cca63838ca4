// The pictures or the sound of an MP4 file, decoded in order. Each track reads the file for itself, so neither waits
// for the other however the two are interleaved. Failures are thrown as PlatformError.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/video/libav.h"
#include "platform/video/media.h"

namespace bawl::platform {

class MediaTrack {
 public:
  MediaTrack(const std::filesystem::path& file, AVMediaType type);

  // False when the file has no track of that type.
  bool exists() const { return stream_ != nullptr; }
  VideoFormat Format() const;
  // What is decoded next is the picture or the sound of that moment.
  void Seek(double seconds);

  // Each is for a track of its type, and answers nothing at the end.
  std::optional<VideoPicture> NextPicture();
  std::optional<VideoSound> NextSound();

 private:
  struct Release {
    void operator()(AVFormatContext* input) const { Libav::Get().closeInput(&input); }
    void operator()(AVCodecContext* decoder) const { Libav::Get().freeDecoder(&decoder); }
    void operator()(AVPacket* packet) const { Libav::Get().freePacket(&packet); }
    void operator()(AVFrame* frame) const { Libav::Get().freeFrame(&frame); }
    void operator()(SwsContext* scaler) const { Libav::Get().freeScaler(scaler); }
    void operator()(SwrContext* resampler) const { Libav::Get().freeResampler(&resampler); }
  };
  template <class T>
  using Owned = std::unique_ptr<T, Release>;

  // Fills frame_, and answers its time.
  std::optional<double> Decode();
  void FeedDecoder();

  const Libav& av_ = Libav::Get();
  Owned<AVFormatContext> input_;
  AVStream* stream_ = nullptr;
  Owned<AVCodecContext> decoder_;
  Owned<AVPacket> packet_{av_.allocPacket()};
  Owned<AVFrame> frame_{av_.allocFrame()};
  Owned<SwsContext> scaler_;
  Owned<SwrContext> resampler_{av_.allocResampler()};
  double skipUntil_ = 0;
};

}  // namespace bawl::platform
