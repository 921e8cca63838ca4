#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bawl {

// The cinema's episodes, as its catalogue lists them.
struct VideosInfo {
  struct VideoInfo {
    std::string id;
    std::string name;
    std::string url;
    std::string hash;            // SHA-256, in hexadecimal; empty if not known.
    std::int64_t sizeBytes = 0;  // 0 if not known.
  };

  std::vector<VideoInfo> listVideos;
};

}  // namespace bawl
