/*
 * Keeps episodes on disk, each as a video with a small JSON record beside it. GetLocalPath works
 * out an id and answers with the stored video if it still fits the catalogue; otherwise it
 * downloads to a temporary file, checks that and moves it into place. The record is written last,
 * and a video without one does not count as cached, so a store that was cut short leads to a new
 * download. Steps report through a Problem, which is empty on success and otherwise holds the text
 * for the caller.
 */
#include "cinema/cinema_video_cache.h"

#include <nlohmann/json.hpp>

#include "engine/math.h"
#include "engine/routine/off_thread.h"
#include "engine/text/utf8.h"
#include "platform/digest.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/outside_json.h"
#include "platform/paths.h"

namespace bawl {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Cleanup recognises cached episodes by this ending, so it must stay the one that GetMetaPath
// appends.
constexpr std::string_view kMetaEnding = ".meta.json";
// The most taken for an episode whose catalogue entry does not say how long it is.
constexpr std::int64_t kLongestUndeclaredEpisode = std::int64_t{1} << 30;

// 0 for a file that is missing or cannot be read.
std::int64_t LengthOf(const fs::path& file) {
  std::error_code error;
  const std::uintmax_t length = fs::file_size(file, error);
  return error ? 0 : static_cast<std::int64_t>(length);
}

// Hexadecimal digests may be written in capitals or small letters, and both mean the same.
bool SameDigest(std::string_view a, std::string_view b) { return utf8::ToLower(a) == utf8::ToLower(b); }

// A missing or malformed record gives no value, and the episode then counts as not cached. The
// handler is for well-formed JSON of the wrong shape, such as a number where the address should
// be, on which value() throws.
std::optional<CinemaVideoCache::CacheMeta> ReadMeta(const fs::path& file) try {
  const std::optional<Json> meta = platform::ReadOutsideJson<Json>(platform::ReadFile(file).value_or(""));
  if (!meta) return std::nullopt;
  const std::int64_t size = platform::IntegerIn(meta->value("sizeBytes", Json(0)), 0, INT64_MAX).value_or(0);
  return {{meta->value("id", ""), meta->value("url", ""), meta->value("hash", ""), size}};
} catch (const Json::exception&) {
  return std::nullopt;
}

// The last segment of an absolute address's path, as it is written and without its extension.
std::string_view FileStemOf(std::string_view address) {
  // With a path and query of "/shows/ep1.v2.mp4?x=1", the query goes first, then the folders, then
  // the last extension, which leaves "ep1.v2".
  address = address.substr(0, address.find_first_of("?#"));
  const size_t colon = address.find(':');
  // Without a colon ahead of the first slash there is no scheme, so the address is not absolute
  // and gives no stem.
  if (colon == 0 || colon >= address.find('/')) return {};
  std::string_view path = address.substr(colon + 1);
  // Drops the host. If no slash follows it, everything goes and the stem is empty.
  if (path.starts_with("//")) path.remove_prefix(std::min(path.find('/', 2), path.size()));
  // Without a slash rfind gives npos, and adding 1 wraps it to 0, so nothing is removed.
  path.remove_prefix(path.rfind('/') + 1);
  return path.substr(0, path.rfind('.'));
}

}  // namespace

// Ends in either onReady or onError, and each callback may be left empty. The video and the
// callbacks are taken by value because the routine goes on for many frames after its caller has
// returned.
Routine CinemaVideoCache::GetLocalPath(VideoInfo video, std::function<void(const Path&)> onReady,
                                       std::function<void(float)> onProgress,
                                       std::function<void(const std::string&)> onError) {
  const std::string id = ResolveCacheId(video);
  Problem problem;
  if (video.url.empty()) {
    problem = "Video inválido o sin URL";
  } else if (id.empty()) {
    problem = "No se pudo resolver un id de caché para el video";
  } else if (!TryGetValidCachedPath(video, id)) {
    problem = co_await Download(video, id, onProgress);
  }

  if (problem) {
    if (onError) onError(*problem);
    co_return;
  }
  // An episode found in the cache reports full progress as well, so a progress bar ends the same
  // way in both cases.
  if (onProgress) onProgress(1);
  if (onReady) onReady(GetVideoPath(id));
}

Task<CinemaVideoCache::Problem> CinemaVideoCache::Download(VideoInfo video, std::string id,
                                                           std::function<void(float)> onProgress) {
  // For the id "ep1" this is "ep1.mp4.tmp", next to the final file, so that storing it is a rename
  // within one folder.
  const Path temporary = GetVideoPath(id) += ".tmp";
  EnsureCacheDirectory();
  DeleteIfExists(temporary);
  // What is stored under this id has just been refused as missing or outdated, so it is removed
  // before the new copy takes up room.
  Forget(id);
  // Goes however the download ends, even when the scene that wanted it closes while the episode is still checked: an
  // unchecked copy of a gigabyte would otherwise stay in the profile until the same episode is fetched again. It is
  // made before the transfer, so that the transfer has let go of the file when it is deleted.
  const std::unique_ptr<const Path, void (*)(const Path*)> leftover(&temporary,
                                                                    [](const Path* file) { DeleteIfExists(*file); });

  log::Info("[Cine] Descargando: {}", video.url);
  // A server that sends more than the catalogue says is cut off there, before it can fill the disk.
  const std::int64_t most = video.sizeBytes > 0 ? video.sizeBytes : kLongestUndeclaredEpisode;
  const std::unique_ptr<platform::HttpTransfer> request =
      device->http.Send({.url = video.url, .file = temporary, .maxBytes = most});
  // Asks once a frame instead of blocking, so the game goes on running during the transfer.
  while (!request->IsDone()) {
    if (onProgress) onProgress(GetDownloadProgress01(request.get(), video.sizeBytes));
    co_await NextFrame();
  }

  Problem problem;
  if (const platform::HttpResponse& response = request->Wait(); !response.ok()) {
    log::Error("[Cine] Error descargando {} — HTTP {}: {}", video.url, response.status, response.error);
    problem = "Error descargando video: " + response.error;
  }
  // A step runs only if those before it found no problem, so the first one is what the caller
  // hears of. After a successful store the temporary name no longer exists, and deleting it does
  // nothing.
  if (!problem) problem = co_await CheckDownload(video, temporary);
  if (!problem) problem = Store(video, id, temporary);
  co_return problem;
}

// Goes from the cheap tests to the costly one: existence, length, then the digest of the whole
// file.
Task<CinemaVideoCache::Problem> CinemaVideoCache::CheckDownload(VideoInfo video, Path file) {
  std::error_code error;
  if (!fs::exists(file, error)) co_return "La descarga no generó archivo temporal";
  const auto length = static_cast<std::int64_t>(fs::file_size(file, error));
  if (error) co_return "No se pudo leer el archivo descargado: " + error.message();
  if (length == 0) co_return "Archivo descargado vacío";
  // A declared size of 0 or less means that it is unknown, and any length but 0 is then accepted.
  if (video.sizeBytes > 0 && length != video.sizeBytes) {
    co_return fmt::format("Tamaño inesperado ({} != {})", length, video.sizeBytes);
  }
  // Without a hash in the catalogue, the length is all there is to check.
  if (video.hash.empty()) co_return std::nullopt;
  // An episode can be a gigabyte: reading it through would stop the frames for seconds.
  const std::string digest = co_await OffThread<std::string>([file] { return ComputeSha256(file); });
  // A file that cannot be read gives an empty digest, which differs from the declared hash and so
  // ends here too.
  if (!SameDigest(digest, video.hash)) co_return "Hash del video no coincide";
  co_return std::nullopt;
}

CinemaVideoCache::Problem CinemaVideoCache::Store(const VideoInfo& video, const std::string& id, const Path& file) {
  // Measured before the rename, while the file still has this name.
  const std::int64_t length = LengthOf(file);
  std::error_code error;
  fs::rename(file, GetVideoPath(id), error);
  // The record follows the video, since its presence marks the episode as complete.
  if (!error && !WriteMeta(GetMetaPath(id), {id, video.url, video.hash, length})) {
    error = std::make_error_code(std::errc::io_error);
  }
  if (error) {
    // If either step fails both files go, so no half of a pair is left behind.
    Forget(id);
    return "Error guardando caché: " + error.message();
  }
  log::Info("[Cine] Descarga OK ({} bytes) → {}", length, GetVideoPath(id).string());
  return std::nullopt;
}

bool CinemaVideoCache::IsCached(const std::string& id) {
  std::error_code error;
  // Both halves are needed: a record, and a video that is not empty.
  return !id.empty() && fs::exists(GetMetaPath(id), error) && LengthOf(GetVideoPath(id)) > 0;
}

// Tests only what the catalogue declares, and any difference leads to a new download. The length
// is taken from the file itself, but the hash is compared with the one in the record, which spares
// reading a whole episode each time it is opened.
std::optional<fs::path> CinemaVideoCache::TryGetValidCachedPath(const VideoInfo& video, const std::string& id) {
  const std::optional<CacheMeta> meta = IsCached(id) ? ReadMeta(GetMetaPath(id)) : std::nullopt;
  if (!meta) return std::nullopt;
  if (!video.url.empty() && !meta->url.empty() && video.url != meta->url) return std::nullopt;
  if (video.sizeBytes > 0 && LengthOf(GetVideoPath(id)) != video.sizeBytes) return std::nullopt;
  // A record without a hash fails here once the catalogue declares one.
  if (!video.hash.empty() && !SameDigest(video.hash, meta->hash)) return std::nullopt;
  return GetVideoPath(id);
}

// The ids are compared with file names, so they must be in the form that ResolveCacheId gives: an
// episode "ep 1" is kept as "ep_1". An empty set clears every recorded episode.
void CinemaVideoCache::CleanupOrphanedCache(const std::set<std::string>& validIds) {
  EnsureCacheDirectory();
  std::vector<std::string> cached;
  std::error_code error;
  // If the folder cannot be opened or read further, the iterator becomes the end and the loop
  // stops without throwing.
  for (fs::directory_iterator entry(GetCacheDirectory(), error), end; entry != end; entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (name.ends_with(kMetaEnding)) cached.push_back(name.substr(0, name.size() - kMetaEnding.size()));
  }
  // Deleting waits until the listing is finished, because it is unspecified whether an iterator
  // notices changes to its folder.
  for (const std::string& id : cached) {
    if (!validIds.contains(id)) Forget(id);
  }
}

void CinemaVideoCache::Forget(const std::string& id) {
  // The video goes first: if the work stops in between, the record that is left does not count as
  // cached, and cleanup can still find it.
  DeleteIfExists(GetVideoPath(id));
  DeleteIfExists(GetMetaPath(id));
}

std::string CinemaVideoCache::ResolveCacheId(const VideoInfo& video) {
  // The catalogue's id comes first, then the file name in the address, and last the video's title.
  // The result may be empty, which GetLocalPath reports as an error.
  if (!video.id.empty()) return SanitizeFileName(video.id);
  const std::string stem(FileStemOf(video.url));
  return SanitizeFileName(stem.empty() ? video.name : stem);
}

std::string CinemaVideoCache::SanitizeFileName(std::string value) {
  // Separators would lead into other folders, so they become underscores, as spaces do: "ep 1/a"
  // turns into "ep_1_a".
  std::ranges::replace_if(value, [](char c) { return c == '\0' || c == '/' || c == '\\' || c == ' '; }, '_');
  return value;
}

fs::path CinemaVideoCache::GetCacheDirectory() { return device->paths.data / CacheFolderName; }

fs::path CinemaVideoCache::GetVideoPath(const std::string& id) { return GetCacheDirectory() / (id + ".mp4"); }

fs::path CinemaVideoCache::GetMetaPath(const std::string& id) {
  return GetCacheDirectory() / (id + std::string(kMetaEnding));
}

// If it cannot be made, the download that needs it fails and says so.
void CinemaVideoCache::EnsureCacheDirectory() {
  std::error_code ignored;
  fs::create_directories(GetCacheDirectory(), ignored);
}

void CinemaVideoCache::DeleteIfExists(const Path& path) {
  std::error_code error;
  // Removing a file that does not exist is no error, so callers need not test for it first. A real
  // failure is logged and the work goes on.
  fs::remove(path, error);
  if (error) log::Warn("No se pudo borrar {}: {}", path.string(), error.message());
}

bool CinemaVideoCache::WriteMeta(const Path& metaPath, const CacheMeta& meta) {
  // ReadMeta looks these keys up by name, so the two must be changed together.
  const Json record{{"id", meta.id}, {"url", meta.url}, {"hash", meta.hash}, {"sizeBytes", meta.sizeBytes}};
  return platform::WriteFile(metaPath, record.dump());
}

std::string CinemaVideoCache::ComputeSha256(const Path& filePath) {
  // An empty result stands for a file that could not be read.
  return platform::Sha256OfFile(filePath).value_or("");
}

float CinemaVideoCache::GetDownloadProgress01(const platform::HttpTransfer* request, std::int64_t expectedSizeBytes) {
  if (!request) return 0;
  const auto [received, announced] = request->Progress();
  // The catalogue's size is preferred to the one the server announces. With 50 bytes of 200
  // received the answer is 0.25; if neither size is known it stays 0 until the download ends.
  const std::int64_t total = expectedSizeBytes > 0 ? expectedSizeBytes : announced;
  return total > 0 ? Clamp01(static_cast<float>(received) / static_cast<float>(total)) : 0;
}

}  // namespace bawl
