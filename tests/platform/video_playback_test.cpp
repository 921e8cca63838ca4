/*
 * Writes a four-second film whose pictures carry their own number as brightness, then plays it on
 * a virtual clock and reads the number back. Run() moves the clock by sixtieths of a second and
 * keeps the latest picture, so position, pauses, seeks and the end can be compared with exact
 * times. Further tests play against a loudspeaker slower than the clock, watch the libav libraries
 * load and unload, and open files that are no film.
 */
#include "platform/video/video_playback.h"

#include <dlfcn.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "art/films/mp4_writer.h"
#include "platform/files.h"
#include "platform/headless/virtual_clock.h"
#include "platform/memory.h"
#include "platform/paths.h"
#include "platform/temporary_folder.h"
#include "platform/video/libav.h"

namespace bawl::platform {
namespace {

constexpr int kFrames = 96, kRate = 24;

// A loudspeaker that plays only when it is told to.
struct Loudspeaker : AudioStream {
  // Samples of two channels are interleaved, so half their count is the number of moments in time.
  void Queue(std::span<const std::int16_t> samples) override { queued += samples.size() / 2.0 / kSampleRate; }
  double QueuedSeconds() const override { return queued; }
  void Clear() override { queued = 0; }
  void SetPaused(bool now) override { paused = now; }

  double queued = 0;
  bool paused = true;
};

class VideoPlaybackTest : public testing::Test {
 protected:
  // Four seconds in which the lower half of each picture is twice as bright as its number, and the upper half red.
  VideoPlaybackTest() {
    art::Mp4Writer mp4(file, {64, 64}, kRate, {{Paths::DefaultAssets() / "audio/mainThemeSong.ogg"}});
    for (int frame = 0; frame < kFrames; ++frame) {
      Image picture(64, 64, {1, 0, 0, 1});
      // Pasted at the origin, which is the lower half. The last frame, 95, gets a brightness of
      // 190, so doubling stays within a byte.
      picture.Paste(0, 0, Image(64, 32, Color(Vec3(frame * 2 / 255.0f), 1)));
      mp4.Add(picture);
    }
    mp4.Finish();
  }

  void Run(VideoPlayback& video, int ticks) {
    for (; ticks > 0; --ticks) {
      clock.Advance(1.0 / 60);
      // Update() gives a picture only when there is one to show; otherwise the last one stays in
      // `shown`.
      if (auto next = video.Update()) shown = *next;
    }
  }
  // Reads the green of the first pixel, which lies in the grey lower half: 48 means frame 24.
  // Callers allow 1.5 for what compression changes. Without a picture, at() throws.
  double ShownFrame() const { return shown.pixels.at(1) / 2.0; }

  TemporaryFolder folder;
  // Nothing in a name may be read as an escape or a protocol.
  const std::filesystem::path file = folder.path() / "concat:50%25 a\\b?.mp4";
  VirtualClock clock{VirtualClock::kDefaultStart};
  VideoPicture shown;
};

TEST_F(VideoPlaybackTest, ShowsThePictureOfTheMomentThroughPausesAndSeeks) {
  VideoPlayback video(file, clock, nullptr);
  // Half a second passes, yet frame 0 stays, as a video begins paused.
  Run(video, 30);
  ASSERT_TRUE(video.format()) << video.error();
  EXPECT_EQ(video.format()->frameCount, kFrames);
  EXPECT_NEAR(ShownFrame(), 0, 1.5);
  EXPECT_GT(shown.pixels[shown.pixels.size() - 4], 240) << "the last row is the top one";

  video.SetPaused(false);
  // Sixty ticks are one second, or 24 frames; the sixty paused ones after them add nothing.
  Run(video, 60);
  video.SetPaused(true);
  Run(video, 60);
  EXPECT_EQ(video.frame(), kRate);
  EXPECT_NEAR(ShownFrame(), kRate, 1.5);

  // Forwards, backwards, and past either end, where the position is held to 0 and 95.
  for (const auto& [asked, reached] : {std::pair(65, 65), {10, 10}, {-3, 0}, {kFrames, kFrames - 1}}) {
    video.Seek(asked);
    Run(video, 1);
    EXPECT_EQ(video.frame(), reached);
    EXPECT_NEAR(ShownFrame(), reached, 1.5);
  }
  EXPECT_FALSE(video.HasEnded());
  video.SetPaused(false);
  // The last picture lasts 1/24 s, or 2.5 ticks, so four ticks go past the end.
  Run(video, 4);
  EXPECT_TRUE(video.HasEnded());
}

TEST_F(VideoPlaybackTest, KeepsInStepWithALoudspeakerThatRunsSlow) {
  auto owned = std::make_unique<Loudspeaker>();
  // The video takes ownership, so this reference is good only as long as the video lives.
  Loudspeaker& speaker = *owned;
  VideoPlayback video(file, clock, std::move(owned));
  Run(video, 1);
  video.Seek(kRate);
  video.SetPaused(false);
  // Starts at 1 because frame 24 is one second into the film.
  double heard = 1;
  for (int tick = 0; tick < 150; ++tick) {
    Run(video, 1);
    // The clock runs 2.5 s in 150 ticks, but at most 2.125 s of sound are played. The video must
    // follow the sound, to about 3.125 s and not 3.5 s.
    const double played = std::min(speaker.queued, 0.85 / 60);
    speaker.queued -= played;
    heard += played;
  }
  EXPECT_NEAR(video.time(), heard, 0.07);
  video.SetPaused(true);
  EXPECT_TRUE(speaker.paused);
}

// Once a film has played they hold some twenty megabytes, which a game that has left the cinema needs back.
TEST_F(VideoPlaybackTest, TheLibrariesAreUnloadedWhenFreeMemoryIsReturnedWithNoVideoOpen) {
  const auto loaded = [] {
    // RTLD_NOLOAD finds the library only if it is loaded already. A handle found this way counts
    // as a use, so it must be closed again or it would itself keep the library in memory.
    void* library =
        dlopen(fmt::format("libavformat.so.{}", LIBAVFORMAT_VERSION_MAJOR).c_str(), RTLD_LAZY | RTLD_NOLOAD);
    if (library) dlclose(library);
    return library != nullptr;
  };
  {
    VideoPlayback video(file, clock, nullptr);
    Run(video, 30);
    ASSERT_TRUE(video.format()) << video.error();
    // Asked for while a video is open, the unloading is put off until that video closes.
    ReturnFreeMemory();
    video.SetPaused(false);
    Run(video, 30);
    EXPECT_NEAR(ShownFrame(), kRate / 2, 1.5) << "a video that is open keeps them";
    EXPECT_TRUE(loaded());
  }
  EXPECT_FALSE(loaded()) << "they went with it";
  {
    VideoPlayback video(file, clock, nullptr);
    Run(video, 30);
    ASSERT_TRUE(video.format()) << video.error();
    EXPECT_NEAR(ShownFrame(), 0, 1.5);
  }
  EXPECT_TRUE(loaded()) << "kept for the next video";
  ReturnFreeMemory();
  EXPECT_FALSE(loaded());
}

TEST_F(VideoPlaybackTest, ABadFileIsAnError) {
  // Read before the loop, since each round overwrites the file.
  const std::string whole = ReadFile(file).value();
  for (const std::string& bytes : {std::string(), std::string("#EXTM3U\nother.mp4\n"), whole.substr(0, 300)}) {
    WriteFile(file, bytes);
    VideoPlayback video(file, clock, nullptr);
    Run(video, 1);
    EXPECT_FALSE(video.format());
    EXPECT_NE(video.error(), "");
  }
}

}  // namespace
}  // namespace bawl::platform
