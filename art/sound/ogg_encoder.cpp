/*
 * Turns interleaved samples into an Ogg Vorbis stream in memory. EncodeOgg builds an Encoder,
 * which writes its headers at once, then feeds it blocks of samples and finally an empty block. In
 * Add the samples pass through libvorbis to become packets, and through libogg to become pages,
 * which TakePages appends to the bytes.
 */
#include "art/sound/ogg_encoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace bawl::art {
namespace {

class Encoder {
 public:
  Encoder(int channels, int sampleRate, float quality) {
    vorbis_info_init(&info_);
    if (vorbis_encode_init_vbr(&info_, channels, sampleRate, quality) != 0) {
      throw std::invalid_argument("Vorbis cannot encode this format");
    }
    vorbis_analysis_init(&state_, &info_);
    vorbis_block_init(&state_, &block_);
    // A fixed serial number rather than a random one keeps the bytes repeatable.
    ogg_stream_init(&stream_, 1);

    vorbis_comment comment{};
    ogg_packet headers[3];
    vorbis_analysis_headerout(&state_, &comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers) ogg_stream_packetin(&stream_, &header);
    // Flushing ends the page even if it is not full, because Vorbis audio must begin on a fresh
    // page.
    TakePages(ogg_stream_flush);
  }

  // The libvorbis structures point to one another, so a copy would point into the original and
  // free its memory twice.
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;

  ~Encoder() {
    ogg_stream_clear(&stream_);
    vorbis_block_clear(&block_);
    vorbis_dsp_clear(&state_);
    vorbis_info_clear(&info_);
  }

  // No samples means the end.
  void Add(std::span<const float> samples) {
    const int frames = static_cast<int>(samples.size()) / info_.channels;
    float** planes = vorbis_analysis_buffer(&state_, frames);
    // Separates the channels: in stereo, sample 5 becomes frame 2 of plane 1.
    for (int i = 0; i < frames * info_.channels; ++i) planes[i % info_.channels][i / info_.channels] = samples[i];
    vorbis_analysis_wrote(&state_, frames);
    while (vorbis_analysis_blockout(&state_, &block_) == 1) {
      vorbis_analysis(&block_, nullptr);
      vorbis_bitrate_addblock(&block_);
      for (ogg_packet packet; vorbis_bitrate_flushpacket(&state_, &packet);) ogg_stream_packetin(&stream_, &packet);
      TakePages(ogg_stream_pageout);
    }
  }

  std::string bytes;

 private:
  void TakePages(int (*next)(ogg_stream_state*, ogg_page*)) {
    for (ogg_page page; next(&stream_, &page);) {
      bytes.append(page.header, page.header + page.header_len);
      bytes.append(page.body, page.body + page.body_len);
    }
  }

  vorbis_info info_{};
  vorbis_dsp_state state_{};
  vorbis_block block_{};
  ogg_stream_state stream_{};
};

}  // namespace

std::string EncodeOgg(std::span<const float> samples, int channels, int sampleRate, float quality) {
  constexpr size_t kFramesAtATime = 4096;
  Encoder encoder(channels, sampleRate, quality);
  // Counts whole frames, 8192 samples in stereo, so that each block starts with the first channel.
  const size_t step = kFramesAtATime * channels;
  for (size_t at = 0; at < samples.size(); at += step)
    encoder.Add(samples.subspan(at, std::min(step, samples.size() - at)));
  encoder.Add({});
  return std::move(encoder.bytes);
}

}  // namespace bawl::art
