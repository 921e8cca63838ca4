/*
 * Waits for the remote configuration, hands it the packaged catalogues as defaults, then reads the
 * episodes and the switch from it. LanguageFor picks one row of a fixed table, and that row
 * supplies both the configuration key and the embedded episode, so the two agree on the language.
 * The text under the key is parsed into videosInfo whole or not at all; empty or unusable text
 * puts the embedded episode there instead. Pruning the video cache reads the stored list, so it
 * comes after that.
 */
#include "cinema/game_data_manager.h"

#include <nlohmann/json.hpp>

#include "cinema/cinema_video_cache.h"
#include "engine/engine.h"
#include "engine/resources/resources.h"
#include "engine/text/localization.h"
#include "engine/text/utf8.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/outside_json.h"
#include "platform/settings.h"
#include "services/config/qv_remote_config_manager.h"

namespace bawl {
namespace {

using Config = QVRemoteConfigManager;
using Json = nlohmann::json;

#ifdef NDEBUG
constexpr bool kDevelopmentBuild = false;
#else
constexpr bool kDevelopmentBuild = true;
#endif

// One row for each language that has a catalogue. The code and the words are in lower case,
// because LanguageFor lowers its input before comparing.
struct CatalogueLanguage {
  std::string code;
  std::vector<std::string_view> words;  // Any of them in a language's name marks it as this one.
  const char* key;
  const char* embeddedPath;
};

// The first that matches wins, and the last serves everyone else.
const CatalogueLanguage kLanguages[]{
    {"es",
     {"spanish", "español", "espanol", "castellano", "mexico", "mexican", "argentina", "chile", "colombia"},
     Config::kVideosDataEs,
     "/es/QZGD_S01_MasterLow_24fps_01_Zonkwell_ES-ES.mp4"},
    {"pt",
     {"portuguese", "português", "portugues", "brazil", "brasil"},
     Config::kVideosDataPt,
     "/pt/QZGD_S01_MasterLow_01_Zonkwell_PT-BR.mp4"},
    {"en", {}, Config::kVideosDataEn, "/en/QZGD_S01_MasterLow_25fps_01_Zonkwell_EN-UK.mp4"}};

// The code matches by its beginning, so "es-MX" is Spanish; the name matches if it contains one of
// the words, so "Portuguese (Brazil)" is Portuguese even beside the code "en". Rows are tried in
// order, so a name with "spanish" in it beats the code "pt".
const CatalogueLanguage& LanguageFor(std::string_view languageName, std::string_view languageCode) {
  const std::string name = utf8::ToLower(languageName), code = utf8::ToLower(languageCode);
  const auto inName = [&name](std::string_view word) { return name.find(word) != name.npos; };
  // The search stops short of the last row, and find_if returns that end when nothing matches, so
  // the iterator dereferenced here points at a real row: English.
  return *std::find_if(std::begin(kLanguages), std::end(kLanguages) - 1, [&](const CatalogueLanguage& language) {
    return code.starts_with(language.code) || std::ranges::any_of(language.words, inName);
  });
}

// A member that is missing or null is empty; one of the wrong type throws.
template <class T>
T MemberOf(const Json& object, const char* name) {
  // value() throws when object is not a JSON object, so a list entry such as 5 fails here rather
  // than reading as an empty episode.
  const Json member = object.value(name, Json());
  return member.is_null() ? T() : member.get<T>();
}

// Throws on anything but a whole number that fits.
std::int64_t SizeOf(const Json& entry) {
  const Json member = entry.value("sizeBytes", Json());
  if (member.is_null()) return 0;
  const std::optional<std::int64_t> size = platform::IntegerIn(member, INT64_MIN, INT64_MAX);
  if (!size) throw std::out_of_range("sizeBytes " + member.dump() + " is not a whole number of bytes");
  return *size;
}

// One bad entry throws and loses the whole list, as nothing is handed back until all are read. A
// missing listVideos is no error: it gives an empty catalogue.
VideosInfo ParseCatalogue(const std::string& text) {
  const std::optional<Json> root = platform::ReadOutsideJson(text);
  if (!root) throw std::invalid_argument("the catalogue is not JSON, or nests too deep");
  VideosInfo catalogue;
  for (const Json& entry : MemberOf<Json::array_t>(*root, "listVideos")) {
    catalogue.listVideos.push_back({.id = MemberOf<std::string>(entry, "id"),
                                    .name = MemberOf<std::string>(entry, "name"),
                                    .url = MemberOf<std::string>(entry, "url"),
                                    .hash = MemberOf<std::string>(entry, "hash"),
                                    .sizeBytes = SizeOf(entry)});
  }
  return catalogue;
}

}  // namespace

void GameDataManager::WhenWoken() {
  if (!instance) instance = this;
}

Routine GameDataManager::LoadGameInfo() {
  Config& config = Config::Instance();
  co_await config.WaitForServiceInitialization();
  // The defaults go in as Spanish, English, Portuguese, which is not the table's order. They have
  // to be in place before the next step looks a catalogue up.
  co_await config.InitializeRemoteConfigRoutine(
      GetLocalJson(Config::kVideosDataEs), GetLocalJson(Config::kVideosDataEn), GetLocalJson(Config::kVideosDataPt));
  LoadVideoListFromRemoteConfig();
  IsCinemaActive = config.GetBool(Config::kIsCinemaActive);
  log::Info("[Cine RC] is_cinema_active={} | origen={} | CanAccessCinema={}", IsCinemaActive,
            config.GetValueSource(Config::kIsCinemaActive), CanAccessCinema());
}

bool GameDataManager::CanAccessCinema() const {
  // With NDEBUG defined the first half is false, so the switch alone decides.
  return (ignoreCinemaActiveCheckInEditor && kDevelopmentBuild) || IsCinemaActive;
}

std::string GameDataManager::GetRemoteConfigKeyForLanguage(std::string_view languageName,
                                                           std::string_view languageCode) {
  return LanguageFor(languageName, languageCode).key;
}

VideosInfo GameDataManager::GetFallbackDataForLanguage(std::string_view languageName,
                                                       std::string_view languageCode) const {
  const CatalogueLanguage& language = LanguageFor(languageName, languageCode);
  return {{{.id = language.code + "_s01_e01",
            .name = fmt::format("[Fallback] [{}] Episode 1x01 - Zonkwell", utf8::ToUpper(language.code)),
            .url = engine().platform().settings.Get("episodeServerAddress") + language.embeddedPath}}};
}

std::string GameDataManager::GetLocalJson(const std::string& jsonName) const {
  return platform::ReadFile(resources().FileOf("VideosData/" + jsonName + ".json")).value_or("");
}

void GameDataManager::LoadVideoListFromRemoteConfig() {
  // The name comes from the device and the code from the game's own localization; either can
  // settle the language.
  const std::string name = engine().platform().device.LanguageName();
  const std::string& code = engine().localization().language();
  const std::string key = GetRemoteConfigKeyForLanguage(name, code);
  const std::string text = Config::Instance().GetString(key);

  // Only the server's own catalogue prunes. The embedded episode and the packaged catalogues stand in for it when it
  // cannot be had, and a child's downloads outlast a bad day of the server's.
  if (text.empty()) {
    log::Warn("[Cine RC] Sin valor para '{}'. Usando fallback embebido.", key);
    LoadFallbackData(name, code);
    return LogLoadedCatalog("Fallback embebido", key);
  }
  try {
    // A throw in the parser comes before the assignment, so videosInfo is never half filled. The
    // catch covers the pruning as well.
    videosInfo = ParseCatalogue(text);
    if (Config::Instance().IsFromServer(key)) CleanupCinemaCacheAgainstCatalog();
    LogLoadedCatalog(Config::Instance().GetValueSource(key), key);
  } catch (const std::exception& failure) {
    log::Error("[Cine RC] Error parseando Remote Config: {}", failure.what());
    LoadFallbackData(name, code);
    LogLoadedCatalog("Fallback embebido (error)", key);
  }
}

void GameDataManager::LoadFallbackData(std::string_view currentLanguage, std::string_view languageCode) {
  videosInfo = GetFallbackDataForLanguage(currentLanguage, languageCode);
}

void GameDataManager::CleanupCinemaCacheAgainstCatalog() const {
  std::set<std::string> ids;
  // S3VideoController resolves its ids with the same function, so an episode has one id both there
  // and here. Episodes that share an id count once.
  for (const auto& video : videosInfo.listVideos) ids.insert(CinemaVideoCache::ResolveCacheId(video));
  // An episode with no id, address or name resolves to an empty string, which names no copy to
  // keep.
  ids.erase("");
  CinemaVideoCache::CleanupOrphanedCache(ids);
}

void GameDataManager::LogLoadedCatalog(std::string_view source, std::string_view remoteConfigKey) const {
  log::Info("[Cine RC] Catálogo cargado | origen={} | clave={} | episodios={} | primero={}", source, remoteConfigKey,
            videosInfo.listVideos.size(), HasEpisodes() ? videosInfo.listVideos.front().name : "(vacío)");
}

}  // namespace bawl
