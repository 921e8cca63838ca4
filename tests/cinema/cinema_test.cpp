// The theatre, its doors and the intro videos, in the whole game.

#include "app/sound/sound_manager.h"
#include "app/world/panel_video.h"
#include "cinema/cinema_manager.h"
#include "cinema/cinema_video_cache.h"
#include "cinema/game_data_manager.h"
#include "cinema/s3_video_controller.h"
#include "core/events/events_manager.h"
#include "core/time/time_scale_manager.h"
#include "engine/ui/label.h"
#include "home/directors/game_director.h"
#include "platform/files.h"
#include "tests/app/menu/island_test.h"
#include "tests/support/loopback_server.h"

namespace bawl {
namespace {

using testing::ElementsAre;
using Video = VideosInfo::VideoInfo;

// Drives the whole game through play scripts and records the ad events and downloads that a visit
// to the theatre causes.
class CinemaTest : public IslandTest {
 protected:
  CinemaTest() {
    // With this check ignored, IsCinemaActive would not close the doors in the test of refusals.
    catalogue().ignoreCinemaActiveCheckInEditor = false;
    // Removes the listeners the game has added, leaving the recorder below as the one that hears
    // the event.
    EventsManager::OnWatchInterstitialAd.Clear();
    menu().Listen(EventsManager::OnWatchInterstitialAd,
                  [this](const std::string& id, const std::string& video) { ads.push_back(id + ":" + video); });
    server.Get("/film", [this](const auto&, auto& out) {
      ++downloads;
      out.set_content(platform::ReadFile(session.device.paths.assets / "films/intro_snow.mp4").value(), "video/mp4");
    });
  }

  static GameDataManager& catalogue() { return *GameDataManager::instance; }
  static S3VideoController& cinema() { return *CinemaManager::instance->s3VideoController; }
  static bool IsHeard(SoundClip clip) {
    // A clip may sound as an effect or on a music channel, so both places are searched.
    return SoundManager::instance->IsClipSounding(clip) ||
           std::ranges::any_of(SoundManager::instance->musicChannels(), [&](const SoundChannel& channel) {
             return channel.IsPlaying() && channel.clip() == clip;
           });
  }

  // The server keeps real time, which the game's clock far outruns.
  void Await(const std::string& condition) { Play("patience 100000\nuntil " + condition + "\npatience 30"); }
  void Enter(const Video& episode) {
    // The catalogue is replaced before the door is tapped, so the theatre opens with this single
    // episode.
    catalogue().videosInfo = {{episode}};
    Play("tap Cinema/Enter\nuntil scene 5-Cinema\nuntil gone PanelLoading");
  }
  void Leave() { Play("tap BackCinema/Back\nuntil scene 200-WorldParvenne\ninclude parts/settle-on-island.play"); }

  std::vector<std::string> ads;
  std::atomic<int> downloads = 0;
  LoopbackServer server;
  // Its address comes from server, which must be declared earlier. In the cached file's name the
  // percent escape survives, so a player that decoded the path like a URL would not find the file.
  const Video film{.id = "100%25\\film", .name = "Film", .url = server.Address("/film")};
};

TEST_F(CinemaTest, AnEpisodeIsDownloadedOnceAndHoldsStillUnderAnAd) {
  Enter(film);
  Await("filmTime > 1");
  {
    // Slows the game to almost nothing until the end of this block, as an ad does. The film's time
    // must then stay exactly equal, not merely close.
    const TimeScaleManager::Hold ad(1e-5f, TimeScaleManager::TimeScaleLayer::Ad);
    Play("remember filmTime\nwait 3\nexpect filmTime == was.filmTime");
  }
  Play("tap 50%,60%\ntap Controls/PlayPause\nuntil visible CinemaScreenBlack");
  EXPECT_FALSE(IsHeard(SoundBank::mainThemeSong));
  Leave();
  EXPECT_TRUE(IsHeard(SoundBank::mainThemeSong));
  // The texts are id and video joined by a colon. Leaving names no video, hence the bare
  // "exit_cinema:".
  EXPECT_THAT(ads, ElementsAre("start_video:Film", "end_video:Film", "exit_cinema:"));

  Enter(film);
  Await("filmTime > 0");
  // The second visit replays the cached copy, so the count from the first still stands.
  EXPECT_EQ(downloads, 1);
}

TEST_F(CinemaTest, EveryFailureGivesTheErrorTitleAndNextStillWorks) {
  Enter(film);
  Await("filmTime > 0");
  // These have no id, so the cache names them after their address. The first two thus cannot be
  // served from the copy that film left under its own id.
  for (const Video& bad : {Video{.url = film.url, .sizeBytes = 3}, Video{.url = film.url, .hash = "00"},
                           Video{.url = server.Address("/cut")}, Video{.url = server.Address("/missing")},
                           Video{.url = server.Address("/garbage")}}) {
    SCOPED_TRACE(bad.url);
    catalogue().videosInfo = {{film, bad}};
    // The broken episode is the last of two, so Next has to wrap round to index 0, where film is
    // already cached.
    cinema().LoadVideoAtIndex(1, true);
    Await("text Marquee/Title/Text Error cargando video");
    Play("expect visible CinemaScreenBlack\ntap Controls/Next\nuntil filmTime > 0\nexpect gone CinemaScreenBlack");
    EXPECT_EQ(cinema().titleText->text(), "Film");
  }
}

TEST_F(CinemaTest, ASlowDownloadShowsItsBarAndCanBeLeft) {
  Enter({.id = "slow", .url = server.Address("/stall")});
  Await("text LoadingText Loading 20%");
  // Gives NextVideo somewhere to go. The index staying at 0 then shows that the request is ignored
  // during a download, not that the list has one entry.
  catalogue().videosInfo.listVideos.push_back(film);
  cinema().NextVideo();
  EXPECT_EQ(cinema().CurrentVideoIndex(), 0);
  Leave();
  // The part that had arrived when the scene was left must not pass for a whole episode.
  EXPECT_FALSE(CinemaVideoCache::IsCached("slow"));
}

TEST_F(CinemaTest, ARefusalAtAnyDoorLeavesTheIslandPlayable) {
  // The answer is the script that dismisses whatever the refusal shows, and is empty when nothing
  // needs a tap. The wait after it gives a wrongly started scene change time to appear.
  const auto expectRefusals = [this](const std::string& answer) {
    for (const std::string door : {"tap Cinema/Enter\n", "tap PanelMain/Cinema\n", ""}) {
      // The third door is the bare event, raised without touching a button.
      if (door.empty()) EventsManager::CastClickCinema();
      Play(door + "wait 0.5\n" + answer + "wait 3\nexpect scene 200-WorldParvenne\nexpect touchable PanelMain/Map");
      EXPECT_FALSE(menu().menuBlocked) << door;
    }
  };
  catalogue().IsCinemaActive = false;
  expectRefusals("");
  catalogue().IsCinemaActive = true;
  // An open theatre with an empty catalogue is refused just like a closed one.
  catalogue().videosInfo = {};
  expectRefusals("");
  catalogue().videosInfo = {{film}};
  // From here the catalogue has an episode and the theatre is active, so the failed connection is
  // what causes the refusal.
  session.device.settings.Set("reachabilityAddress", LoopbackServer::kRefusing);
  Play("tap Cinema/Enter\nuntil touchable MessageBox/Ok");
  // The menu stays blocked while the message is open, and the checks that follow show that Ok
  // releases it.
  EXPECT_TRUE(menu().menuBlocked);
  Play("tap MessageBox/Ok");
  expectRefusals("maybe tap MessageBox/Ok\n");
}

TEST_F(CinemaTest, ADreamThatIsRefusedLeavesTheHousePlayable) {
  // Set before the house is entered, so that the connection check made for the dream fails.
  session.device.settings.Set("reachabilityAddress", LoopbackServer::kRefusing);
  Play(
      "tap Pimbra/Enter\nuntil scene 300-Home\nuntil gone PanelLoading\ntap PanelGame/Sleep\n"
      "until touchable PanelDreaming/Dream\ntap PanelDreaming/Dream\ntap MessageBox/Ok\nwait 3\nexpect scene "
      "300-Home\nexpect visible PanelGame");
  EXPECT_TRUE(GameDirector::instance->homeReady);
}

TEST_F(CinemaTest, TheIslandIsSilentUnderAnIntroAndSoundsAgainAfterIt) {
  Play("tap PanelMain/Map\ntap PanelLobby/Snow\nuntil filmTime > 2");
  // Both the theme and the ambient sound have to stop, since either would be heard over the film.
  EXPECT_FALSE(IsHeard(SoundBank::mainThemeSong) || IsHeard(SoundBank::blizzardAmbient));
  Play("until gone PanelVideo\ninclude parts/settle-on-island.play");
  EXPECT_TRUE(IsHeard(SoundBank::mainThemeSong) && IsHeard(SoundBank::blizzardAmbient));

  EventsManager::CastUnlockHouse(Structs::Babies::Kivvia);
  Play("until filmTime > 1\nexpect visible PanelVideoKivvia");
  // Unlike the snow intro above, this one has music playing during it.
  EXPECT_TRUE(IsHeard(SoundBank::tropicalThemeSong));
  Play("until gone PanelVideoKivvia");
  EXPECT_TRUE(IsHeard(SoundBank::mainThemeSong));

  // Skipped before its island has loaded, an intro does not come back.
  Play("tap PanelMain/Map\ntap PanelLobby/Tropical\nuntil visible PanelVideoTropical");
  // The skip comes while the island is still loading. The second of waiting after the loading
  // panel has gone would reveal an intro started again by the finished load.
  PanelVideoTropical::instance().Skip();
  Play("until scene 202-WenlooWorld\nuntil gone PanelLoading\nwait 1\nexpect gone PanelVideoTropical");
  EXPECT_TRUE(IsHeard(SoundBank::tropicalThemeSong));
}

}  // namespace
}  // namespace bawl
