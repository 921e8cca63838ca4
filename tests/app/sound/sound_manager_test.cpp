/*
 * Plays clips through a SoundManager in a test engine and checks which channels sound, at what
 * volume and when. Tests call the manager directly, set switches on the GameManager, and move time
 * on with RunFor. Results come back as a channel index, with -1 for a sound that did not start,
 * and through the channel lists. All tests share the fixture's opening steps, which end with the
 * splash song stopped.
 */
#include "app/sound/sound_manager.h"

#include "app/shell/game_manager.h"
#include "app/sound/held_sound.h"
#include "core/events/update_manager.h"
#include "engine/engine.h"
#include "engine/resources/resources.h"
#include "tests/support/engine_test.h"

namespace bawl {
namespace {

using Bank = SoundBank;

class SoundManagerTest : public EngineTest {
 protected:
  // The two members at the end of the class are placed before this body runs, the GameManager
  // first. Stopping the splash song keeps it out of what MusicPlaying returns.
  SoundManagerTest() {
    Place<UpdateManager>();
    RunFrames();
    sound.StopMusic(Bank::introSplashSong);
  }

  double LengthOf(SoundClip clip) {
    return device.platform().audio.Load(engine().resources().FileOf(clip.Path()))->length();
  }

  // Clips come in channel order, not in the order they were started, and the ElementsAre checks
  // depend on that.
  std::vector<SoundClip> MusicPlaying() const {
    std::vector<SoundClip> clips;
    for (const SoundChannel& channel : sound.musicChannels()) {
      if (channel.IsPlaying()) clips.push_back(channel.clip());
    }
    return clips;
  }

  GameManager& switches = Place<GameManager>();
  SoundManager& sound = Place<SoundManager>();
};

TEST_F(SoundManagerTest, TakesTheFirstIdleChannelAndNeverCutsASoundShort) {
  EXPECT_EQ(sound.PlaySfx({}, false, 1), -1);
  EXPECT_EQ(sound.PlaySfx(Bank::shower, true, 1), 0);
  // The shower holds channel 0 and seven boings take 1 to 7, so the click finds none of the eight
  // idle and gets -1.
  for (int i = 1; i < 8; ++i) EXPECT_EQ(sound.PlaySfx(Bank::boing, false, 1), i);
  EXPECT_EQ(sound.PlaySfx(Bank::click, false, 1), -1);

  // One second past the shower's length only a loop can still sound.
  RunFor(LengthOf(Bank::shower) + 1);
  EXPECT_TRUE(sound.IsClipSounding(Bank::shower));
  EXPECT_FALSE(sound.IsClipSounding(Bank::boing));
  // The mask has bits 0 and 5 set. The shower still holds channel 0, so the click lands on 5.
  EXPECT_EQ(sound.PlayClip(Bank::click, 0b100001, false), 5);

  sound.PauseClip(Bank::shower);
  EXPECT_FALSE(sound.IsClipSounding(Bank::shower));
  // A paused clip gives up its channel, so the spray gets 0.
  EXPECT_EQ(sound.PlaySfx(Bank::spray, false, 1), 0);
  EXPECT_TRUE(sound.IsClipSounding(Bank::spray));

  sound.StopClip(Bank::boing);
  EXPECT_FALSE(sound.effectChannels()[1].clip());
}

TEST_F(SoundManagerTest, WithSoundOffALoopGoesOnSilentlyAndNothingNewStarts) {
  sound.PlaySfx(Bank::shower, true, 0.4f);
  // This overload takes a delay, so the boing is still waiting when the sound goes off and must
  // not start 0.2 later.
  sound.PlaySfx(Bank::boing, 0.1f);
  switches.isSoundOn = false;
  switches.ChangeSound();
  EXPECT_EQ(sound.PlaySfx(Bank::click, false, 1), -1);
  RunFor(0.2);
  EXPECT_FALSE(sound.IsClipSounding(Bank::boing));
  EXPECT_EQ(sound.effectChannels()[0].volume(), 0);

  switches.isSoundOn = true;
  switches.ChangeSound();
  EXPECT_TRUE(sound.IsClipSounding(Bank::shower));
  // The shower returns at full volume, not at the 0.4 it was started with.
  EXPECT_EQ(sound.effectChannels()[0].volume(), 1);
}

TEST_F(SoundManagerTest, TheWindComesBackAsFaintAsItWas) {
  const SoundChannel& wind =
      sound.effectChannels()[sound.PlaySfx(Bank::blizzardAmbient, true, SoundManager::kBlizzardVolume)];
  for (const bool on : {false, true}) {
    switches.isSoundOn = on;
    switches.ChangeSound();
    EXPECT_EQ(wind.volume(), on ? SoundManager::kBlizzardVolume : 0);
  }
}

TEST_F(SoundManagerTest, OverwritingStopsOnlyTheLatestMusicEvenWithMusicOff) {
  sound.PlayMusicOverwrite(Bank::mainThemeSong, true, 0.5f);
  sound.PlayMusic(Bank::speakerPetSong, true, 1);
  // The latest music is the speaker pet song, so that one stops and the main theme beneath it
  // plays on.
  sound.PlayMusicOverwrite(Bank::DresserSong, true, 0.5f);
  sound.StopAll();
  EXPECT_THAT(MusicPlaying(), testing::ElementsAre(Bank::mainThemeSong, Bank::DresserSong));

  switches.isMusicOn = false;
  EXPECT_EQ(sound.PlayMusic(Bank::cakeMiniGameSong, true, 1), -1);
  // Nothing new starts, yet the latest song, DresserSong, is still stopped.
  EXPECT_EQ(sound.PlayMusicOverwrite(Bank::cakeMiniGameSong, true, 1), -1);
  EXPECT_THAT(MusicPlaying(), testing::ElementsAre(Bank::mainThemeSong));
}

TEST_F(SoundManagerTest, AFadeIsLinearInGameTime) {
  const SoundChannel& channel = sound.effectChannels()[sound.PlaySfx(Bank::shower, true, 0.8f)];
  // From 0.8 to 0 in 2 seconds gives 0.4 after one second.
  sound.SetVolume(Bank::shower, 0, 2);
  RunFor(1);
  EXPECT_NEAR(channel.volume(), 0.4f, 0.01f);
  // With the time scale at 0 the fade must stand still, however long the frames run.
  engine().time().scale = 0;
  RunFor(1);
  EXPECT_NEAR(channel.volume(), 0.4f, 0.01f);
  engine().time().scale = 1;
  RunFor(1.1);
  EXPECT_EQ(channel.volume(), 0);
}

TEST_F(SoundManagerTest, DelayedAndCascadedClipsWaitTheirTurn) {
  sound.PlaySfx(Bank::shower, 0.2f);
  sound.PlayCacadeSfx({Bank::boing, Bank::spin}, 1);
  EXPECT_TRUE(sound.IsClipSounding(Bank::boing));
  EXPECT_FALSE(sound.IsClipSounding(Bank::shower));
  // The shower's delay of 0.2 is over by now, while the spin has to start between 0.4 and 0.6
  // after the boing's length.
  RunFor(LengthOf(Bank::boing) + 0.4);
  EXPECT_TRUE(sound.IsClipSounding(Bank::shower));
  EXPECT_FALSE(sound.IsClipSounding(Bank::spin));
  RunFor(0.2);
  EXPECT_TRUE(sound.IsClipSounding(Bank::spin));
}

TEST_F(SoundManagerTest, AMissingRecordingIsAFault) {
  EXPECT_EQ(sound.PlaySfx({"noSuchClip"}, false, 1), -1);
  // A full set of channels also gives -1, so the fault is what tells the two cases apart.
  EXPECT_THAT(log::TakeFaults(), testing::ElementsAre(testing::HasSubstr("noSuchClip")));
}

TEST_F(SoundManagerTest, VoicesSpeakTheDevicesLanguageOrElseEnglish) {
  // The region is dropped, so de-AT finds de, and pt-BR falls back to en.
  for (const auto& [locale, spoken] : {std::pair{"de-AT", "de"}, {"it", "it"}, {"pt-BR", "en"}}) {
    device.device.locale = locale;
    EXPECT_EQ(Bank::voiceWelcome.GetClip().language, spoken);
  }
  EXPECT_FALSE(Bank::LocalizeAudioClip{"neverRecorded"}.GetClip());
}

TEST_F(SoundManagerTest, EachKindOfPraiseGoesRoundInItsOwnTurn) {
  std::vector<std::string_view> nice, cool;
  // The calls alternate to show that neither kind moves the other on: nice repeats after eight,
  // cool after three.
  for (int i = 0; i < 9; ++i) {
    nice.push_back(Bank::GetRandomNiceClip().name);
    cool.push_back(Bank::GetRandomCoolClip().name);
  }
  EXPECT_EQ(std::set(nice.begin(), nice.end()).size(), 8u);
  EXPECT_EQ(nice[8], nice[0]);
  EXPECT_EQ(std::set(cool.begin(), cool.begin() + 3).size(), 3u);
  EXPECT_EQ(cool[3], cool[0]);
}

TEST_F(SoundManagerTest, AHeldSoundStopsItsOwnChannelAloneAndTakesOneHoweverOftenItIsAsked) {
  // The island plays the same clip as the ride below, so a holder that stopped by clip would
  // silence both.
  const int island = sound.PlaySfx(Bank::blizzardAmbient, true, SoundManager::kBlizzardVolume);
  {
    HeldSound ride, sponge;
    ride.Play(Bank::blizzardAmbient, 0.1f);
    for (int frame = 0; frame < 20; ++frame) {
      sponge.Play(Bank::spray, 1, false);
      RunFrames();
    }
    const auto sounding = [&](SoundClip clip) {
      return std::ranges::count_if(sound.effectChannels(), [&](auto& c) { return c.clip() == clip && c.IsPlaying(); });
    };
    EXPECT_EQ(sounding(Bank::spray), 1);
    EXPECT_EQ(sounding(Bank::blizzardAmbient), 2);

    ride.Stop();
    EXPECT_FALSE(ride.IsSounding());
    EXPECT_TRUE(sound.effectChannels()[island].IsPlaying()) << "the island's wind is not the ride's";
    // A channel taken over by another sound is no longer the holder's to stop.
    sound.StopChannel(island);
    RunFor(LengthOf(Bank::spray) + 0.1);
    EXPECT_FALSE(sponge.IsSounding());
    // Looping boings fill every channel, including the one the sponge had, until PlaySfx returns
    // -1. The sponge's Stop must then leave them all playing.
    while (sound.PlaySfx(Bank::boing, true, 1) >= 0) {
    }
    sponge.Stop();
    EXPECT_EQ(sounding(Bank::boing), std::ssize(sound.effectChannels()));
    sound.StopClip(Bank::boing);
    // The ride starts again just before the block ends, so only its destructor can silence the
    // wind checked below.
    ride.Play(Bank::blizzardAmbient, 0.1f);
    EXPECT_TRUE(ride.IsSounding());
  }
  EXPECT_FALSE(sound.IsClipSounding(Bank::blizzardAmbient)) << "a holder that goes takes its sound along";
}

}  // namespace
}  // namespace bawl
