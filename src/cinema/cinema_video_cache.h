// Keeps episodes on the device, so that each is downloaded once. An episode is "<id>.mp4" with its record
// "<id>.meta.json"; a download goes to "<id>.mp4.tmp" and takes its place only once its length and digest are right.
// All state is on disk, and no id can name a file outside the folder.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <set>

#include "app/data/videos_info.h"
#include "core/run_state.h"
#include "engine/routine/task.h"
#include "platform/http.h"
#include "platform/platform.h"

namespace bawl {

class CinemaVideoCache {
 public:
  using Path = std::filesystem::path;
  using VideoInfo = VideosInfo::VideoInfo;

  static constexpr const char* CacheFolderName = "CinemaCache";

  struct CacheMeta {
    std::string id, url, hash;
    std::int64_t sizeBytes = 0;
  };

  static void Attach(const platform::Platform& platform) { device.Attach(platform); }

  // Delivers a valid copy, downloading it if need be. Unless the routine is stopped, either `onReady` or `onError` is
  // called, once. Any of the callbacks may be empty.
  static Routine GetLocalPath(VideoInfo video, std::function<void(const Path&)> onReady,
                              std::function<void(float)> onProgress, std::function<void(const std::string&)> onError);
  // A quick look, with no validation.
  static bool IsCached(const std::string& id);
  // The copy, if it is still the one that the catalogue describes.
  static std::optional<Path> TryGetValidCachedPath(const VideoInfo& video, const std::string& id);
  static void CleanupOrphanedCache(const std::set<std::string>& validIds);

  // From the episode's id, or else its address, or else its name. Empty when it has none of them.
  static std::string ResolveCacheId(const VideoInfo& video);
  static std::string SanitizeFileName(std::string value);
  static Path GetCacheDirectory();
  static Path GetVideoPath(const std::string& id);
  static Path GetMetaPath(const std::string& id);

  static void EnsureCacheDirectory();
  static void DeleteIfExists(const Path& path);
  static bool WriteMeta(const Path& metaPath, const CacheMeta& meta);
  // Empty if the file cannot be read.
  static std::string ComputeSha256(const Path& filePath);
  static float GetDownloadProgress01(const platform::HttpTransfer* request, std::int64_t expectedSizeBytes);

 private:
  // These answer what went wrong, or nothing.
  using Problem = std::optional<std::string>;
  static Task<Problem> Download(VideoInfo video, std::string id, std::function<void(float)> onProgress);
  static Task<Problem> CheckDownload(VideoInfo video, Path file);
  static Problem Store(const VideoInfo& video, const std::string& id, const Path& file);
  static void Forget(const std::string& id);

  static inline Service<const platform::Platform> device;
};

}  // namespace bawl
