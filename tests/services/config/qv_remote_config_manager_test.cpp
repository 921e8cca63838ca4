/*
 * Checks where a remote config value comes from: the server, the defaults or nowhere. Tests that
 * need a server register a handler, put its address in the settings, and then run the manager's
 * initialization routine frame by frame until it ends. The values are then read by key, along with
 * the name of their source.
 */
#include "services/config/qv_remote_config_manager.h"

#include "platform/outside/http_remote_config.h"
#include "tests/support/engine_test.h"
#include "tests/support/loopback_server.h"

namespace bawl {
namespace {

class RemoteConfigTest : public EngineTest {
 protected:
  static QVRemoteConfigManager& config() { return QVRemoteConfigManager::Instance(); }

  void Finish(Routine routine) {
    // The reference goes empty when the job has ended, so a routine passed in here has to finish
    // by itself.
    const Ref<Job> job = Place().StartRoutine(std::move(routine));
    while (job) RunFrames();
  }
  // The first two arguments become the defaults of videos_data_es and videos_data_en, which later
  // tests read back.
  void Initialize() { Finish(config().InitializeRemoteConfigRoutine("es", "en", "")); }

  LoopbackServer server;
};

// With no server address set, the cinema is on. Once an address is set and fails, it is off, as
// the test of failing servers shows.
TEST_F(RemoteConfigTest, ThePackagedValuesSwitchTheCinemaOn) {
  Initialize();
  EXPECT_TRUE(config().GetBool("is_cinema_active"));
  EXPECT_EQ(config().GetDouble("min_time_between_ads"), 30);
  EXPECT_EQ(config().GetValueSource("min_time_between_ads"), "DefaultValue");
  EXPECT_EQ(config().GetValueSource("unheard_of"), "StaticValue");
}

TEST_F(RemoteConfigTest, AServersValuesOverrideTheDefaults) {
  // The handler comes before the call to Address, because that call starts the server.
  server.Get("/config", [](const auto&, auto& out) {
    out.set_content(R"({"videos_data_en": {"listVideos": []}, "min_time_between_ads": "12.5", "count": 7})", "a/json");
  });
  device.settings.Set("remoteConfigAddress", server.Address("/config"));
  Initialize();
  // An object from the server is read back as compact JSON text, so the space after the colon is
  // gone.
  EXPECT_EQ(config().GetString("videos_data_en"), R"({"listVideos":[]})");
  EXPECT_EQ(config().GetValueSource("videos_data_en"), "RemoteValue");
  EXPECT_EQ(config().GetString("videos_data_es"), "es");
  EXPECT_EQ(config().GetDouble("min_time_between_ads"), 12.5);
  EXPECT_EQ(config().GetLong("count"), 7);
  // The server sent nothing for this key, so its default "es" stands, and text that is no number
  // reads as 0.
  EXPECT_EQ(config().GetLong("videos_data_es"), 0);
}

TEST_F(RemoteConfigTest, AServersNumberThatCannotBeReadGivesWayToTheDefault) {
  std::string answer;
  // The handler holds a reference to answer, so one handler serves a new body in each round. The
  // text changes only between requests, as Initialize returns after the routine has ended.
  server.Get("/config", [&answer](const auto&, auto& out) { out.set_content(answer, "application/json"); });
  device.settings.Set("remoteConfigAddress", server.Address("/config"));
  for (const char* unreadable : {R"("soon")", R"("1e999")", R"("nan")", R"("")", "[5]", "true"}) {
    // Doubled braces are literal ones to fmt, so "[5]" gives {"min_time_between_ads": [5]}.
    answer = fmt::format(R"({{"min_time_between_ads": {}}})", unreadable);
    Initialize();
    // The source still says RemoteValue, although the number read is the default 30: the fallback
    // happens on reading.
    EXPECT_EQ(config().GetValueSource("min_time_between_ads"), "RemoteValue") << unreadable;
    EXPECT_EQ(config().GetDouble("min_time_between_ads"), 30) << unreadable;
  }
}

TEST_F(RemoteConfigTest, TheDefaultsStandWhenTheServerFails) {
  // The stalled answer stays open until the server is destroyed, so the routine has to give up on
  // it by itself.
  for (const std::string& address : {std::string(server.kRefusing), server.Address("/500"), server.Address("/cut"),
                                     server.Address("/garbage"), server.Address("/stall")}) {
    device.settings.Set("remoteConfigAddress", address);
    Initialize();
    EXPECT_FALSE(config().GetBool("is_cinema_active")) << address;
    EXPECT_EQ(config().GetString("videos_data_en"), "en") << address;
  }
}

TEST_F(RemoteConfigTest, AClientThatNeverAnswersIsGivenUpOnAndReadsAsEmpty) {
  struct Silent : platform::HttpRemoteConfig {
    using HttpRemoteConfig::HttpRemoteConfig;
    // No value means not settled yet, so this client never reports success or failure.
    std::optional<int> Readiness() override { return std::nullopt; }
  };
  QVRemoteConfigManager::Attach(std::make_unique<Silent>(device.http, device.settings));
  Finish(config().WaitForServiceInitialization());
  // The wait is measured on the device clock, which RunFrames advances by a sixtieth of a second
  // per frame, so 11 seconds are about 660 frames.
  EXPECT_NEAR(device.clock.Seconds(), 11, 1.1);
  Initialize();
  // Not even the defaults passed to Initialize are served here, unlike after a failed request.
  EXPECT_EQ(config().GetString("videos_data_es"), "");
  EXPECT_EQ(config().GetDouble("min_time_between_ads"), 0);
  EXPECT_EQ(config().GetValueSource("is_cinema_active"), "Unavailable");
}

}  // namespace
}  // namespace bawl
