/*
 * Steps the game one virtual frame at a time, feeds it touches and gathers timings. RunFor,
 * RunUntil and Stroke all advance through RunFrame, which moves the clock, simulates, draws if
 * asked and records the frame before it checks for faults. Touches are only pushed to the window,
 * so a frame has to run after each for the game to act on it. Statistics build up across frames,
 * and across restarts, until they are taken or forgotten.
 */
#include "play/session.h"

#include <thread>

#include "engine/render/renderer.h"
#include "engine/routine/background_work.h"
#include "engine/scene/scenes.h"
#include "platform/files.h"
#include "platform/log.h"
#include "play/screen.h"

namespace bawl::play {
namespace {

constexpr double kTapTime = 0.08;
constexpr int kFloorSamples = 31;
constexpr std::string_view kLoadingPictures[] = {"PanelSplash", "PanelLoading"};

// The time on the clock, and the time that all of the process's threads have spent on a processor, which a busy machine
// disturbs less.
class Stopwatch {
 public:
  double Milliseconds() const { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }
  double ProcessorMilliseconds() const { return ProcessorNow() - processorStart; }

 private:
  using Clock = std::chrono::steady_clock;

  static double ProcessorNow() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    // Seconds and nanoseconds both become milliseconds: 2 s and 500,000,000 ns give 2500.
    return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
  }

  Clock::time_point start = Clock::now();
  double processorStart = ProcessorNow();
};

}  // namespace

Session::Session(const SessionOptions& options) : device(options.device), options(options) {
  if (options.render) device.window.EnsureGraphics();
  Restart();
}

void Session::Restart(const std::function<void()>& meanwhile) {
  // The old game is destroyed before the callback runs, so the callback must not use engine(),
  // which would reach into an empty optional. The new game gets the same seed again.
  game.reset();
  meanwhile();
  game.emplace(device.platform(), options.seed);
  game->Start();
}

void Session::RunFrame() {
  // Work on a thread of its own takes real time: while there is any, the clock keeps to the wall's pace instead of
  // running ahead of it, as it does otherwise, so that a busy machine makes no wait time out.
  if (BackgroundWork::AnyRunning()) std::this_thread::sleep_for(std::chrono::duration<double>(kFrameTime));
  device.clock.Advance(kFrameTime);
  // Started after the sleep above, so waiting for background work does not count towards the
  // frame's wall time.
  const Stopwatch frame;
  engine().Simulate();
  double drawing = 0;
  if (options.render) {
    const Stopwatch draw;
    engine().Draw();
    engine().renderer().Finish();
    drawing = draw.Milliseconds();
  }
  engine().EndFrame();
  const double total = frame.Milliseconds();
  // Only a benchmark asks, and looking costs a walk through the scene.
  const auto loading = [this] {
    const Screen screen(engine());
    return options.render && std::ranges::any_of(kLoadingPictures, [&](auto name) { return screen.IsVisible(name); });
  };
  // Braced initializers run in order, so both times are read before loading() walks the scene, and
  // its cost stays out of them. Logic time is all that was not drawing, EndFrame included.
  stats.Add({.logicMs = total - drawing,
             .frameMs = total,
             .processorMs = frame.ProcessorMilliseconds(),
             .drawn = options.render ? engine().renderer().statistics() : DrawStatistics(),
             .loading = loading()},
            kFrameTime);
  ThrowOnFault();
}

void Session::RunFor(double seconds) {
  // Rounds to whole frames: 0.08 s is 4.8 frames and runs 5, while less than half a frame runs
  // none.
  for (long frames = std::lround(seconds / kFrameTime); frames > 0; --frames) RunFrame();
}

bool Session::RunUntil(const std::function<bool()>& done, double seconds) {
  // The condition is tested before the deadline, so one that already holds succeeds without a
  // frame, even with zero seconds.
  for (const double end = device.clock.Seconds() + seconds; !done(); RunFrame()) {
    if (device.clock.Seconds() >= end) return false;
  }
  return true;
}

void Session::Touch(TouchPhase phase, Vec2 position, int finger) {
  device.window.Push(platform::TouchInput{phase, finger, position});
}

void Session::Stroke(Vec2 from, Vec2 to, double seconds) {
  Touch(TouchPhase::Down, from);
  RunFrame();
  // At least one frame, so the division below is never by zero. The last step has a fraction of 1
  // and lands on `to`.
  const long frames = std::max(1L, std::lround(seconds / kFrameTime));
  for (long frame = 1; frame <= frames; ++frame) {
    if (from != to) Touch(TouchPhase::Move, glm::mix(from, to, static_cast<float>(frame) / frames));
    RunFrame();
  }
  Touch(TouchPhase::Up, to);
  RunFrame();
}

void Session::Tap(Vec2 position) { Stroke(position, position, kTapTime); }

void Session::SaveScreenshot(const std::filesystem::path& file) {
  // A session that does not render has not set up graphics yet.
  device.window.EnsureGraphics();
  const std::string png = engine().renderer().CaptureScreen().EncodePng();
  if (!platform::WriteFile(std::filesystem::absolute(file), png)) throw PlayError("cannot write " + file.string());
  ThrowOnFault();
}

std::string Session::TakeStats(std::string name) {
  const std::vector<std::string> scenes = engine().scenes().LoadedNames();
  if (name.empty() && !scenes.empty()) name = scenes.back();
  return std::exchange(stats, {}).ToJson(name, options.render ? MeasureFloor() : FrameStats::Floor());
}

FrameStats::Floor Session::MeasureFloor() {
  std::vector<double> times, processorTimes;
  for (int i = 0; i < kFloorSamples; ++i) {
    const Stopwatch watch;
    engine().renderer().DrawFloor();
    engine().renderer().Finish();
    times.push_back(watch.Milliseconds());
    processorTimes.push_back(watch.ProcessorMilliseconds());
  }
  // Medians, so a few slow samples barely shift the floor.
  return {Percentile(times, 50), Percentile(processorTimes, 50)};
}

void Session::ThrowOnFault() {
  const std::vector<std::string> faults = log::TakeFaults();
  // Only the first fault becomes the message.
  if (!faults.empty()) throw PlayError(faults.front());
}

}  // namespace bawl::play
