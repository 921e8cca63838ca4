/*
 * Plays short generated clips through two audio back ends and asks their channels when they count
 * as playing. One takes its time from a virtual clock that the test moves by hand; the other runs
 * on SDL's dummy driver, where the test waits for the clip to end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

#include "art/sound/ogg_encoder.h"
#include "platform/desktop/mixer_audio.h"
#include "platform/files.h"
#include "platform/headless/virtual_clock.h"
#include "platform/silent_audio.h"
#include "platform/temporary_folder.h"

namespace bawl::platform {
namespace {

class AudioTest : public testing::Test {
 protected:
  std::filesystem::path Hum(double seconds) {
    constexpr int kRate = 22050;
    const auto file = folder.path() / "hum.ogg";
    WriteFile(file, art::EncodeOgg(std::vector<float>(static_cast<size_t>(seconds * kRate), 0.1f), 1, kRate));
    return file;
  }

  TemporaryFolder folder;
};

TEST_F(AudioTest, ASilentChannelIsBusyForTheClipsTrueLength) {
  VirtualClock clock;
  SilentAudio audio(clock);
  WriteFile(folder.path() / "text.ogg", "not a sound");
  EXPECT_FALSE(audio.Load(folder.path() / "text.ogg"));

  const auto channel = audio.OpenChannel();
  channel->Play(audio.Load(Hum(2.0)), false);
  clock.Advance(1.5);
  channel->SetPaused(true);
  clock.Advance(10.0);
  EXPECT_FALSE(channel->IsPlaying());
  // Of the 2 s clip 1.5 s were played before the pause, and the 10 s within it do not count. That
  // leaves 0.5 s: busy after 0.49 s, over after 0.51 s.
  channel->SetPaused(false);
  clock.Advance(0.49);
  EXPECT_TRUE(channel->IsPlaying());
  clock.Advance(0.02);
  EXPECT_FALSE(channel->IsPlaying());
}

TEST_F(AudioTest, AMixerChannelIsBusyFromPlayUntilItsClipEndsOrIsStopped) {
  // Has to come before the mixer is made, since SDL looks the driver up when it opens its audio.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  MixerAudio audio;
  const auto clip = audio.Load(Hum(0.1));
  const auto looping = audio.OpenChannel();
  const auto stopped = audio.OpenChannel();
  const auto once = audio.OpenChannel();
  looping->Play(clip, true);
  EXPECT_TRUE(looping->IsPlaying());
  stopped->Play(clip, true);
  stopped->Stop();
  once->Play(clip, false);

  while (once->IsPlaying()) std::this_thread::yield();
  // Begun before the clip that has just ended, and equally long, so it can be busy now only by
  // repeating.
  EXPECT_TRUE(looping->IsPlaying());
  EXPECT_FALSE(stopped->IsPlaying());
}

}  // namespace
}  // namespace bawl::platform
