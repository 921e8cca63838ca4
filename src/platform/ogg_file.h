#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

struct OggVorbis_File;

namespace bawl::platform {

// Reads an OGG Vorbis file. Opening it reads only its headers and its end.
class OggFile {
 public:
  explicit OggFile(const std::filesystem::path& file);
  ~OggFile();

  // Nothing else may be asked of a file that did not open.
  explicit operator bool() const { return file_ != nullptr; }

  double Seconds() const;
  int Channels() const;
  int SampleRate() const;
  // Decodes the next samples, interleaved, and says how many. 0 at the end, or where the file is damaged.
  size_t Read(std::span<std::int16_t> samples);

 private:
  std::unique_ptr<OggVorbis_File> file_;
};

}  // namespace bawl::platform
