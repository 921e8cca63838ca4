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
    const Libav* av;
    void operator()(AVFormatContext* input) const { av->closeInput(&input); }
    void operator()(AVCodecContext* decoder) const { av->freeDecoder(&decoder); }
    void operator()(AVPacket* packet) const { av->freePacket(&packet); }
    void operator()(AVFrame* frame) const { av->freeFrame(&frame); }
    void operator()(SwsContext* scaler) const { av->freeScaler(scaler); }
    void operator()(SwrContext* resampler) const { av->freeResampler(&resampler); }
  };
  template <class T>
  using Owned = std::unique_ptr<T, Release>;
  template <class T>
  Owned<T> Own(T* owned = nullptr) const {
    return Owned<T>(owned, Release{&av_});
  }

  // Fills frame_, and answers its time.
  std::optional<double> Decode();
  void FeedDecoder();

  // First, so that the libraries stay until all that they made has gone.
  const std::shared_ptr<const Libav> libraries_ = Libav::Load();
  const Libav& av_ = *libraries_;
  Owned<AVFormatContext> input_ = Own<AVFormatContext>();
  AVStream* stream_ = nullptr;
  Owned<AVCodecContext> decoder_ = Own<AVCodecContext>();
  Owned<AVPacket> packet_ = Own(av_.allocPacket());
  Owned<AVFrame> frame_ = Own(av_.allocFrame());
  Owned<SwsContext> scaler_ = Own<SwsContext>();
  Owned<SwrContext> resampler_ = Own(av_.allocResampler());
  double skipUntil_ = 0;
};

}  // namespace bawl::platform
