/*
 * Wraps one vorbisfile handle, which is null after a failed open; the accessors and Read use it
 * unchecked.
 */
#include "platform/ogg_file.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>

namespace bawl::platform {

OggFile::OggFile(const std::filesystem::path& file) : file_(std::make_unique<OggVorbis_File>()) {
  if (ov_fopen(file.c_str(), file_.get()) != 0) file_.reset();
}

OggFile::~OggFile() {
  if (file_) ov_clear(file_.get());
}

// Here -1 asks for the whole file; in the two below it means the current logical stream.
double OggFile::Seconds() const { return ov_time_total(file_.get(), -1); }
int OggFile::Channels() const { return ov_info(file_.get(), -1)->channels; }
int OggFile::SampleRate() const { return static_cast<int>(ov_info(file_.get(), -1)->rate); }

size_t OggFile::Read(std::span<std::int16_t> samples) {
  constexpr int kBigEndian = std::endian::native == std::endian::big;
  constexpr int kSigned = 1;
  const long bytes = ov_read(file_.get(), reinterpret_cast<char*>(samples.data()),
                             static_cast<int>(samples.size_bytes()), kBigEndian, sizeof(samples[0]), kSigned, nullptr);
  // The count covers all channels: 4096 bytes are 2048 samples, or 1024 stereo frames. Errors are
  // negative and give 0.
  return bytes > 0 ? bytes / sizeof(samples[0]) : 0;
}

}  // namespace bawl::platform
