// The episode cache and the catalogue, without the theatre.

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "cinema/cinema_video_cache.h"
#include "cinema/game_data_manager.h"
#include "engine/text/utf8.h"
#include "platform/digest.h"
#include "platform/files.h"
#include "tests/support/engine_test.h"
#include "tests/support/loopback_server.h"

namespace bawl {
namespace {

namespace fs = std::filesystem;
using Cache = CinemaVideoCache;
using Video = VideosInfo::VideoInfo;
using testing::StartsWith;

// Serves a film of six bytes, an empty body and a replaceable config from a local server, and
// turns the cache's and the loader's routines into calls that return once the work is over.
class CatalogueTest : public EngineTest {
 protected:
  CatalogueTest() {
    // The pattern matches /film2 as well, so a changed address still delivers the same bytes and
    // is counted.
    server.Get("/film.*", [this](const auto&, auto& out) { ++downloads, out.set_content("a film", "video/mp4"); });
    server.Get("/empty", [](const auto&, auto&) {});
    server.Get("/config", [this](const auto&, auto& out) { out.set_content(config, "application/json"); });
  }

  void Finish(Routine routine) {
    // The Ref turns false when the job ends. Frames have to run for the routine to advance, and
    // the yield leaves the server time to answer.
    for (const Ref<Job> job = Place().StartRoutine(std::move(routine)); job; RunFrames()) std::this_thread::yield();
  }

  // The content of the file delivered, or else the error.
  std::string Get(const Video& video) {
    // The callbacks hold this local by reference, which works because Finish returns only after
    // the job has ended. They append, so a second callback would spoil the comparisons instead of
    // passing unnoticed.
    std::string outcome;
    Finish(Cache::GetLocalPath(
        video, [&](const fs::path& file) { outcome += platform::ReadFile(file).value(); }, nullptr,
        [&](const std::string& error) { outcome += error; }));
    return outcome;
  }

  // As a new run would load it, when the server's catalogue is this text.
  const VideosInfo& Load(const std::string& remoteCatalogue) {
    // The catalogue travels as a JSON string inside the config's own JSON. Since dump escapes it,
    // a catalogue that is not JSON still comes in a config that parses.
    config = nlohmann::json{{"videos_data_en", remoteCatalogue}}.dump();
    return LoadFrom(server.Address("/config"));
  }
  const VideosInfo& LoadFrom(const std::string& remoteConfigAddress) {
    device.settings.Set("remoteConfigAddress", remoteConfigAddress);
    // Cached files outlast the restart, so a load can prune what was fetched before it.
    Restart();
    auto& manager = Place<GameDataManager>();
    Finish(manager.LoadGameInfo());
    return manager.videosInfo;
  }

  std::atomic<int> downloads = 0;
  std::string config;
  // Declared after downloads and config, which its handlers reach through this, so that it is
  // destroyed before them.
  LoopbackServer server;
};

TEST_F(CatalogueTest, AnIdNamesOneFileInsideTheCache) {
  // The id comes first, then the file name in the address, then the name. The query is cut off
  // before the last slash and dot are looked for, so "?v=1.2/3" does not disturb "Ep%2001", and
  // the percent escape stays undecoded. An address without a file name, or a relative one, falls
  // through to the name.
  const std::pair<Video, const char*> cases[]{{{.id = "Season 1/Ep 2"}, "Season_1_Ep_2"},
                                              {{.id = "..\\..\\prefs"}, ".._.._prefs"},
                                              {{.url = "https://a.b/videos/Ep%2001.mp4?v=1.2/3"}, "Ep%2001"},
                                              {{.name = "A B", .url = "https://a.b"}, "A_B"},
                                              {{.name = "C", .url = "videos/d.mp4"}, "C"},
                                              {{}, ""}};
  for (const auto& [video, id] : cases) EXPECT_EQ(Cache::ResolveCacheId(video), id);
}

TEST_F(CatalogueTest, ACopyIsKeptUntilTheCatalogueDescribesAnother) {
  Video video{.id = "e1", .url = server.Address("/film"), .sizeBytes = 6};
  const auto downloadsFor = [&] {
    downloads = 0;
    EXPECT_EQ(Get(video), "a film");
    return downloads.load();
  };
  EXPECT_EQ(downloadsFor(), 1);
  // The description stored beside the video is compared as exact text, so the order of the fields
  // and the empty hash are fixed too.
  EXPECT_EQ(platform::ReadFile(Cache::GetMetaPath("e1")),
            R"({"id":"e1","url":")" + video.url + R"(","hash":"","sizeBytes":6})");
  EXPECT_EQ(downloadsFor(), 0);
  // A new address means a new download, although the bytes behind it are the same.
  video.url += "2";
  EXPECT_EQ(downloadsFor(), 1);
  // The stored description still has an empty hash, so gaining one counts as a change.
  video.hash = platform::Sha256Hex("a film");
  EXPECT_EQ(downloadsFor(), 1);
  // Hashes are compared without regard to case, so the copy is kept.
  video.hash = utf8::ToUpper(video.hash);
  EXPECT_EQ(downloadsFor(), 0);
  // A description that cannot be parsed counts as no copy at all.
  platform::WriteFile(Cache::GetMetaPath("e1"), "[");
  EXPECT_EQ(downloadsFor(), 1);
  // The description is intact this time, but the video has four bytes where sizeBytes says 6.
  platform::WriteFile(Cache::GetVideoPath("e1"), "a fi");
  EXPECT_EQ(downloadsFor(), 1);
}

TEST_F(CatalogueTest, AFailedDownloadSaysWhyAndLeavesNothing) {
  // A film that is too short is noticed after it has arrived (6 against 7), while one that
  // outgrows its stated size fails as a download error. The prefix is enough for those errors, as
  // details may follow it.
  const std::pair<Video, const char*> cases[]{
      {{.url = server.Address("/film"), .sizeBytes = 7}, "Tamaño inesperado (6 != 7)"},
      {{.url = server.Address("/film"), .sizeBytes = 5}, "Error descargando video: "},
      {{.url = server.Address("/endless"), .sizeBytes = 1000}, "Error descargando video: "},
      {{.url = server.Address("/film"), .hash = platform::Sha256Hex("another")}, "Hash del video no coincide"},
      {{.url = server.Address("/empty")}, "Archivo descargado vacío"},
      {{.url = server.Address("/cut")}, "Error descargando video: "},
      {{.url = server.Address("/missing")}, "Error descargando video: "},
      {{.url = "file://" + device.paths.DefaultSettingsFile().string()}, "Error descargando video: "},
      {{.id = "e1"}, "Video inválido o sin URL"}};
  for (const auto& [video, error] : cases) {
    EXPECT_THAT(Get(video), StartsWith(error));
    // This also covers a leftover temporary file or description. Each case therefore begins with
    // an empty cache.
    EXPECT_TRUE(fs::is_empty(Cache::GetCacheDirectory())) << video.url;
  }
}

// The scene that wanted the episode closes once the whole of it has arrived, while it is still being checked.
TEST_F(CatalogueTest, ADownloadGivenUpWhileItIsCheckedLeavesNothing) {
  // The hash cannot match, so a check that ran to its end would finish the job with an error and
  // trip the assertion below.
  const Video video{.id = "long", .url = server.Address("/endless"), .hash = platform::Sha256Hex("another")};
  const fs::path temporary = Cache::GetVideoPath("long") += ".tmp";
  const auto arrived = [&] {
    std::error_code error;
    // The shift binds tighter than the comparison, so this waits for 8388608 bytes. The error_code
    // forms keep a file that does not exist yet from throwing.
    return fs::exists(temporary, error) && fs::file_size(temporary, error) >= 8 << 20;
  };
  Component& scene = Place();
  const Ref<Job> job = scene.StartRoutine(Cache::GetLocalPath(video, nullptr, nullptr, nullptr));
  while (job && !arrived()) RunFrames(), std::this_thread::yield();
  ASSERT_TRUE(job) << "the check ended before it could be given up";
  // Stopping the routine is all the cleanup the cache gets here, so the temporary file has to go
  // as the routine is torn down.
  scene.StopRoutines();
  EXPECT_TRUE(fs::is_empty(Cache::GetCacheDirectory()));
}

TEST_F(CatalogueTest, OnlyACatalogueThatParsesPrunesTheCache) {
  for (const char* id : {"kept", "dropped"}) Get({.id = id, .url = server.Address("/film")});
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  // These fail in different ways: no JSON, the wrong type at the top or in a field, nesting 100000
  // deep, and sizes that do not fit. 9223372036854775808 is one more than a signed 64-bit integer
  // holds.
  for (const std::string& unusable :
       {std::string(), std::string("not JSON"), std::string("[]"), std::string(R"({"listVideos": [{"id": 4}]})"),
        R"({"listVideos": )" + deep + "}", std::string(R"({"listVideos": [{"id": "kept", "sizeBytes": 1e308}]})"),
        std::string(R"({"listVideos": [{"id": "kept", "sizeBytes": 9223372036854775808}]})")}) {
    EXPECT_EQ(Load(unusable).listVideos.at(0).name, "[Fallback] [EN] Episode 1x01 - Zonkwell")
        << unusable.substr(0, 60);
    EXPECT_TRUE(Cache::IsCached("dropped"));
  }
  // The size is beyond 32 bits and must come through whole, and the unknown field "new" is
  // ignored. As this catalogue parses, the episode it leaves out is deleted.
  EXPECT_EQ(Load(R"({"listVideos": [{"id": "kept", "sizeBytes": 5000000000, "new": 1}]})").listVideos.at(0).sizeBytes,
            5000000000);
  EXPECT_TRUE(Cache::IsCached("kept"));
  EXPECT_FALSE(fs::exists(Cache::GetVideoPath("dropped")));
  // An empty object is a valid catalogue without episodes, so it empties the cache instead of
  // bringing the fallback.
  EXPECT_TRUE(Load("{}").listVideos.empty());
  EXPECT_TRUE(fs::is_empty(Cache::GetCacheDirectory()));
}

TEST_F(CatalogueTest, ThePackagedCatalogueStandsInForAServerThatFailsAndPrunesNothing) {
  Get({.id = "mine", .url = server.Address("/film")});
  // Here the nested arrays stand in the config itself, not in a string, so the config as a whole
  // is unusable. That leads to the three packaged episodes, whereas a good config with a bad
  // catalogue leads to the fallback.
  config = R"({"videos_data_en": )" + std::string(100000, '[') + std::string(100000, ']') + "}";
  for (const std::string& address :
       {std::string(server.kRefusing), server.Address("/500"), server.Address("/config")}) {
    EXPECT_EQ(LoadFrom(address).listVideos.size(), 3u) << address;
    EXPECT_TRUE(Cache::IsCached("mine")) << address;
  }
}

TEST_F(CatalogueTest, TheLanguageIsKnownByItsCodeOrItsName) {
  // A name that is recognised beats the code, as in "Português" with "en". Otherwise the code
  // decides, whatever its case or region, and an unsupported language gets the English key.
  for (const auto& [name, code, key] : {std::tuple("", "ES-mx", "videos_data_es"),
                                        {"Catalan", "ca", "videos_data_en"},
                                        {"Português", "en", "videos_data_pt"},
                                        {"Mexico", "pt", "videos_data_es"}}) {
    EXPECT_EQ(GameDataManager::GetRemoteConfigKeyForLanguage(name, code), key) << name << code;
  }
}

TEST_F(CatalogueTest, EveryPackagedAndEmbeddedEpisodeArrivesWithNoNetwork) {
  for (const std::string code : {"en", "es", "pt"}) {
    device.device.locale = code;
    Restart();
    auto& manager = Place<GameDataManager>();
    Finish(manager.LoadGameInfo());
    EXPECT_TRUE(manager.IsCinemaActive);
    std::vector<Video> episodes = manager.videosInfo.listVideos;
    EXPECT_EQ(episodes.size(), 3u);
    episodes.push_back(manager.GetFallbackDataForLanguage("", code).listVideos.at(0));
    for (const Video& episode : episodes) {
      EXPECT_THAT(episode.id, StartsWith(code));
      // An MP4 file starts with a four-byte box size followed by the type "ftyp". An error message
      // in place of the content would fail here as well.
      EXPECT_EQ(Get(episode).substr(4, 4), "ftyp") << episode.url;
    }
  }
}

}  // namespace
}  // namespace bawl
