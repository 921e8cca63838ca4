// Bawlkins in a window: options, platform, game, frames.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <random>
#include <thread>

#include "platform/desktop/desktop_platform.h"
#include "platform/log.h"
#include "platform/memory.h"
#include "platform/version.h"
#include "platform/window.h"
#include "scenes/game.h"

namespace {

// Where nothing waits for the display, such as in a hidden window, the game should still not spin a whole core.
constexpr std::chrono::milliseconds kShortestFrame(8);

// The platform is declared before the game, so it is destroyed after it.
void Play(const bawl::platform::DesktopOptions& options, std::chrono::steady_clock::time_point started) {
  bawl::platform::DesktopPlatform desktop(options);
  bawl::Game game(desktop.platform(), std::random_device()());
  game.Start();
  for (bool first = true; !game.engine().IsQuitting(); first = false) {
    // The deadline is set before the frame's work, so that work counts towards it: a frame of 3 ms
    // sleeps for about 5 more, and one longer than 8 ms does not sleep.
    const auto frameEnd = std::chrono::steady_clock::now() + kShortestFrame;
    game.engine().RunFrame();
    desktop.platform().window.Present();
    if (first) {
      const std::chrono::duration<double, std::milli> waited = std::chrono::steady_clock::now() - started;
      bawl::log::Info("The first frame was shown {:.0f} ms after the start", waited.count());
    }
    std::this_thread::sleep_until(frameEnd);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const auto started = std::chrono::steady_clock::now();
  bawl::platform::DesktopOptions options;
  // Starts from the default size, so that leaving out --size changes nothing. 800x600 is split at
  // the x into 800 and 600, and each number must lie within the range.
  std::array<int, 2> size{options.size.x, options.size.y};
  CLI::App app("Bawlkins: look after baby dolls and their pets on three islands.", "bawlkins");
  app.set_version_flag("--version", "Bawlkins " + std::string(bawl::platform::AppVersion()));
  app.add_option("--profile", options.profile, "Keep the save, settings and photos in this folder")->type_name("DIR");
  app.add_option("--size", size, "The window's size")->delimiter('x')->option_text("WxH")->check(CLI::Range(240, 8192));
  app.add_option("--lang", options.language, "en, es, de, fr, it or pt; the system's by default")->type_name("CODE");
  app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
  app.add_flag_callback("--verbose", [] { bawl::log::SetThreshold(bawl::log::Level::Info); }, "Log what the game does");
  // Returns from main on --help, --version or a bad option, before a window or game exists.
  CLI11_PARSE(app, argc, argv);
  options.size = {size[0], size[1]};

  bawl::platform::ReturnLargeBlocksWhenFreed();
  try {
    Play(options, started);
  } catch (const std::exception& failure) {
    // Whatever is thrown while the game is built or run ends up here, after Play's locals have
    // been destroyed. A normal quit falls off the end of main, which returns 0.
    std::fprintf(stderr, "bawlkins: %s\n", failure.what());
    return 1;
  }
}
