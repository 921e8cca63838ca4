/*
 * Reads one stream, pictures or sound, out of an MP4 file through the functions in Libav. The
 * constructor picks the stream and opens its decoder. NextPicture and NextSound each take one
 * frame from Decode, which calls FeedDecoder whenever the decoder runs dry, and convert it. They
 * share frame_ and the position in the file, which Seek moves. Input that cannot be handled throws
 * PlatformError through Require, while the end of the stream gives an empty result.
 */
#include "platform/video/media_track.h"

#include <span>

#include "platform/audio.h"
#include "platform/platform_error.h"

namespace bawl::platform {
namespace {

// Larger pictures are scaled down to this, and absurd ones refused.
constexpr int kLongestSide = 1920;
constexpr std::int64_t kMostPixels = 4096 * 2304;
// Less than any frame lasts, and more than a time is ever rounded by.
constexpr double kTimeTolerance = 0.004;
// The scaler writes whole vectors, past the end of a row.
constexpr int kWidthStep = 16;
// 1.0 in the 16.16 fixed point that the scaler takes for contrast and saturation.
constexpr int kUnitScale = 1 << 16;

void Require(bool condition, const char* problem) {
  if (!condition) throw PlatformError(problem);
}

}  // namespace

MediaTrack::MediaTrack(const std::filesystem::path& file, AVMediaType type) {
  // The protocol and the format are named, so that neither the file's name nor its content can lead anywhere else.
  AVFormatContext* input = nullptr;
  const std::string address = "file:" + file.string();
  Require(av_.openInput(&input, address.c_str(), av_.findInputFormat("mp4"), nullptr) == 0, "Not an MP4 file");
  input_.reset(input);

  // The first stream of the wanted type is kept. The demuxer is told to drop the packets of all
  // others.
  for (AVStream* stream : std::span(input->streams, input->nb_streams)) {
    if (!stream_ && stream->codecpar->codec_type == type) {
      stream_ = stream;
    } else {
      stream->discard = AVDISCARD_ALL;
    }
  }
  if (!stream_) return;

  const AVCodec* codec = av_.findDecoder(stream_->codecpar->codec_id);
  decoder_.reset(av_.allocDecoder(codec));
  Require(codec && decoder_ && av_.configureDecoder(decoder_.get(), stream_->codecpar) >= 0, "Unknown encoding");
  decoder_->max_pixels = kMostPixels;
  Require(av_.openDecoder(decoder_.get(), codec, nullptr) == 0, "Unsupported encoding");
}

VideoFormat MediaTrack::Format() const {
  Require(exists() && stream_->duration > 0, "The file has no pictures");
  constexpr double kUsualRate = 24;
  const double seconds = static_cast<double>(stream_->duration) * av_q2d(stream_->time_base);
  // A file written in fragments does not count its frames.
  return {seconds, stream_->nb_frames > 0 ? stream_->nb_frames : std::llround(std::ceil(seconds * kUsualRate))};
}

void MediaTrack::Seek(double seconds) {
  if (!exists()) return;
  skipUntil_ = seconds;
  // Lands on a key frame at or before the time, since decoding cannot start between two. Decode
  // then drops what comes before skipUntil_.
  av_.seek(input_.get(), stream_->index, std::llround(seconds / av_q2d(stream_->time_base)), AVSEEK_FLAG_BACKWARD);
  // Without this, frames buffered from the old position would still come out, and a decoder that
  // had reached its end would take no more packets.
  av_.flushDecoder(decoder_.get());
}

std::optional<VideoPicture> MediaTrack::NextPicture() {
  const std::optional<double> time = Decode();
  if (!time) return std::nullopt;

  const AVFrame& frame = *frame_;
  const double shrink = std::min(1.0, static_cast<double>(kLongestSide) / std::max(frame.width, frame.height));
  // Rounds the width down to a multiple of 16, but never below 16, and lets the height follow:
  // 4096 by 2304 becomes 1920 by 1080, and 1000 by 500 becomes 992 by 496. Widening a very narrow
  // picture can make it extremely tall, hence the check below.
  const int width = std::max(1, static_cast<int>(frame.width * shrink) / kWidthStep) * kWidthStep;
  const int height = std::max(1, frame.height * width / frame.width);
  Require(height <= kLongestSide * kWidthStep, "Unsupported picture size");
  // The call either reuses the old scaler or frees it, so ownership is given up first.
  scaler_.reset(av_.getScaler(scaler_.release(), frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
                              width, height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
  Require(scaler_ != nullptr, "Unsupported picture format");
  const int* matrix = av_.colorMatrix(frame.colorspace);
  av_.setColorMatrix(scaler_.get(), matrix, frame.color_range == AVCOL_RANGE_JPEG, matrix, 1, 0, kUnitScale,
                     kUnitScale);

  const int rowBytes = width * 4;
  VideoPicture picture{*time, width, height, std::vector<std::uint8_t>(static_cast<size_t>(rowBytes) * height)};
  // Starting at the last row with a negative stride puts the top row of the frame last, which
  // gives the order from the bottom up.
  std::uint8_t* const planes[4]{&picture.pixels[picture.pixels.size() - rowBytes]};
  const int strides[4]{-rowBytes};
  av_.scale(scaler_.get(), frame.data, frame.linesize, 0, frame.height, planes, strides);
  return picture;
}

std::optional<VideoSound> MediaTrack::NextSound() {
  const std::optional<double> time = Decode();
  if (!time) return std::nullopt;

  const Owned<AVFrame> stereo = Own(av_.allocFrame());
  stereo->ch_layout = {.order = AV_CHANNEL_ORDER_NATIVE, .nb_channels = 2, .u = {.mask = AV_CH_LAYOUT_STEREO}};
  stereo->sample_rate = AudioStream::kSampleRate;
  stereo->format = AV_SAMPLE_FMT_S16;
  // Sets up the resampler from the two frames if that is not done yet, and allocates the output
  // samples.
  Require(av_.resample(resampler_.get(), stereo.get(), frame_.get()) == 0, "Unsupported sound format");
  const auto* samples = reinterpret_cast<const std::int16_t*>(stereo->data[0]);
  // nb_samples counts per channel, and the two channels are interleaved.
  return VideoSound{*time, {samples, samples + stereo->nb_samples * 2}};
}

std::optional<double> MediaTrack::Decode() {
  while (exists()) {
    const int status = av_.receiveFrame(decoder_.get(), frame_.get());
    if (status == AVERROR_EOF) break;
    if (status == AVERROR(EAGAIN)) {
      FeedDecoder();
      continue;
    }
    Require(status == 0, "The video is damaged");
    const double time = static_cast<double>(frame_->best_effort_timestamp) * av_q2d(stream_->time_base);
    // After a seek to 2.0, frames up to 1.996 are decoded but not returned, because later ones may
    // build on them.
    if (time > skipUntil_ - kTimeTolerance) return time;
  }
  return std::nullopt;
}

void MediaTrack::FeedDecoder() {
  int status = 0;
  do {
    av_.emptyPacket(packet_.get());
    status = av_.readPacket(input_.get(), packet_.get());
  } while (status == 0 && packet_->stream_index != stream_->index);
  Require(status == 0 || status == AVERROR_EOF, "The video cannot be read");
  // At the end of the file the null packet makes the decoder give out the frames it still holds,
  // after which it reports its end to Decode.
  Require(av_.sendPacket(decoder_.get(), status == 0 ? packet_.get() : nullptr) == 0, "The video is damaged");
}

}  // namespace bawl::platform
